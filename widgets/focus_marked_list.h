// SPDX-License-Identifier: MIT

#pragma once

#include <QComboBox>

namespace drinkcalc {

// A drop-down list that shows it has the focus by a dotted rectangle around
// its text, as Windows marks a focused list (widgets/focus_mark.h): the
// windows11 style draws no focus at all on a list that takes no typing.
class FocusMarkedList : public QComboBox {
  Q_OBJECT

 public:
  using QComboBox::QComboBox;

  // The width of the mark's dots.
  void SetMarkWidth(int pixels) { markWidth_ = pixels; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int markWidth_ = 1;
};

}  // namespace drinkcalc
