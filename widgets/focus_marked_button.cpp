// SPDX-License-Identifier: MIT

#include "widgets/focus_marked_button.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "widgets/focus_mark.h"

namespace drinkcalc {

void FocusMarkedButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton option;
  initStyleOption(&option);
  const QRect styleFocus = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
  // Four pixels in, as Windows' classic buttons have it: windows11 draws its
  // border two pixels in from the edge.
  constexpr int kInset = 4;
  QPainter painter(this);
  DrawFocusMark(painter, FocusMarkPlace(styleFocus, rect(), markWidth_, kInset), markWidth_,
                palette().color(QPalette::ButtonText));
}

}  // namespace drinkcalc
