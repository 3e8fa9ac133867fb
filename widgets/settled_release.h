// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <chrono>

class QKeyEvent;
class QLineEdit;

namespace drinkcalc {

// How long a key's release waits for a press of the same key that would show
// it to be a repeat's: far less than a person takes to press one key twice,
// far more than the moment between the halves of one repeat.
inline constexpr std::chrono::milliseconds kRepeatPressWithin{30};

// Tells a key's last release in a box from the releases of its repeats. Qt
// marks those as auto-repeated, but on X11 now and then (a few in a thousand)
// it marks one as real: it looks for the repeat's press right behind the
// release, and that press has not always arrived yet. So a release is held
// back for a moment and dropped when the same key comes down again in the same
// box within it; any other press settles it at once, as the release it was.
class SettledRelease : public QObject {
  Q_OBJECT

 public:
  explicit SettledRelease(QObject* parent);

  void Pressed(QLineEdit* box, const QKeyEvent& key);
  // A release that Qt marks as real; the box's text is taken as it is now.
  void Released(QLineEdit* box, const QKeyEvent& key);

 signals:
  void Settled(QLineEdit* box, const QString& text);

 private:
  void Settle();

  QTimer wait_;
  QPointer<QLineEdit> box_;
  int key_ = 0;
  QString text_;
};

}  // namespace drinkcalc
