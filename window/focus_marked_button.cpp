// SPDX-License-Identifier: MIT

#include "window/focus_marked_button.h"

#include <QPainter>
#include <QPen>
#include <QStyle>
#include <QStyleOptionButton>

namespace drinkcalc {

void FocusMarkedButton::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionButton option;
  initStyleOption(&option);
  // Where the style itself would put a focus rectangle, so that a style that
  // draws one (Windows') has it covered rather than doubled.
  const QRect mark = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
  QPainter painter(this);
  QPen dots(palette().color(QPalette::ButtonText), 1);
  dots.setDashPattern({1.0, 1.0});
  painter.setPen(dots);
  painter.drawRect(mark.adjusted(0, 0, -1, -1));
}

}  // namespace drinkcalc
