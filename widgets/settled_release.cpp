// SPDX-License-Identifier: MIT

#include "widgets/settled_release.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace drinkcalc {

// Holds back at most one release, which is pending while the single-shot timer runs. The same key
// pressed in the same box drops it; another press, a release in another box or the timeout emits
// it.
SettledRelease::SettledRelease(QObject* parent) : QObject(parent) {
  wait_.setSingleShot(true);
  wait_.setInterval(kRepeatPressWithin);
  connect(&wait_, &QTimer::timeout, this, &SettledRelease::Settle);
}

void SettledRelease::Pressed(QLineEdit* box, const QKeyEvent& key) {
  if (!wait_.isActive()) return;
  if (box == box_ && key.key() == key_) {
    wait_.stop();  // a repeat: the key never came up
    box_ = nullptr;
  } else {
    Settle();
  }
}

void SettledRelease::Released(QLineEdit* box, const QKeyEvent& key) {
  if (wait_.isActive() && box != box_) Settle();
  // A release still pending in this same box is replaced unannounced, and the wait starts over.
  box_ = box;
  key_ = key.key();
  text_ = box->text();
  wait_.start();
}

void SettledRelease::Settle() {
  wait_.stop();
  QLineEdit* const box = box_;
  box_ = nullptr;
  // The QPointer is null if the box was deleted during the wait.
  if (box != nullptr) emit Settled(box, text_);
}

}  // namespace drinkcalc
