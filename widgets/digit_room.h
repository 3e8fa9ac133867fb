// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QLineEdit;

namespace drinkcalc {

// Keeps room in a line edit for as many digits as it may hold (its maximum
// length), drawn whole rather than scrolled, in whichever style draws it.
// Qt keeps 2 pixels of its own between the style's contents and the text; the
// windows11 style pads the contents 4 pixels inside the box's edge a side,
// where its frame takes 1, which leaves a 25-pixel box room for two digits of
// 8-point Tahoma, and the classic Windows style's frame is 2 pixels wide. So
// the style's padding inside its frame goes, on both sides alike, that boxes
// above one another still start their text alike; then, on the right only,
// as much of Qt's own margin as the digits need. It follows the box's style,
// font and size as they change.
class DigitRoom : public QObject {
 public:
  // Watches the box, whose child it becomes.
  explicit DigitRoom(QLineEdit* box);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Fit();

  QLineEdit* box_;
};

}  // namespace drinkcalc
