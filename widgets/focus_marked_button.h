// SPDX-License-Identifier: MIT

#pragma once

#include <QPushButton>

namespace drinkcalc {

// A push button that shows it has the focus by a dotted rectangle inside its
// edge, as Windows marks a focused button (widgets/focus_mark.h). Fusion, Qt's
// look on Linux, draws a default button with the very outline it gives a
// focused one, so that the focus on it could not be seen; windows11 draws its
// focus rectangle on the border.
class FocusMarkedButton : public QPushButton {
  Q_OBJECT

 public:
  using QPushButton::QPushButton;

  // The width of the mark's dots.
  void SetMarkWidth(int pixels) { markWidth_ = pixels; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int markWidth_ = 1;
};

}  // namespace drinkcalc
