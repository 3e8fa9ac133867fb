// SPDX-License-Identifier: MIT

#include "widgets/focus_marked_button.h"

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
  // draws one (Windows') has it covered rather than doubled; a wider mark
  // keeps as far from the edge again.
  const int inset = markWidth_ - 1;
  const QRect mark = style()
                         ->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this)
                         .adjusted(inset, inset, -inset, -inset);
  QPainter painter(this);
  QPen dots(palette().color(QPalette::ButtonText), markWidth_);
  dots.setCapStyle(Qt::FlatCap);
  dots.setJoinStyle(Qt::MiterJoin);
  dots.setDashPattern({1.0, 1.0});  // in the pen's widths: square dots a dot apart
  painter.setPen(dots);
  // A pen is centred on the line it draws: half a width in from the edges.
  const qreal half = markWidth_ / 2.0;
  painter.drawRect(QRectF(mark).adjusted(half, half, -half, -half));
}

}  // namespace drinkcalc
