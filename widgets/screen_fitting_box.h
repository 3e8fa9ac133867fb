// SPDX-License-Identifier: MIT

#pragma once

#include <QMessageBox>

namespace drinkcalc {

// A message box that stays on its screen. Qt wraps a long text at half a
// small screen's width, so that on a 320 x 240 screen the start-up warning
// grew taller than the screen and its OK button went below it; where the box
// would not fit so, its text takes the screen's whole width. Qt itself keeps
// the box's top left, and so its title bar, on the screen.
class ScreenFittingBox : public QMessageBox {
  Q_OBJECT

 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override;
};

}  // namespace drinkcalc
