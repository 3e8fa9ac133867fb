// SPDX-License-Identifier: MIT

#include "widgets/focus_mark.h"

#include <QColor>
#include <QPainter>
#include <QPen>

namespace drinkcalc {

QRect FocusMarkPlace(const QRect& styleFocus, const QRect& control, int width, int inset) {
  const int wider = width - 1;
  const int least = inset * width;
  return styleFocus.adjusted(wider, wider, -wider, -wider) &
         control.adjusted(least, least, -least, -least);
}

void DrawFocusMark(QPainter& painter, const QRect& place, int width, const QColor& colour) {
  QPen dots(colour, width);
  dots.setCapStyle(Qt::FlatCap);
  dots.setJoinStyle(Qt::MiterJoin);
  dots.setDashPattern({1.0, 1.0});  // in the pen's widths
  painter.setPen(dots);
  painter.setBrush(Qt::NoBrush);
  // A pen is centred on the line it draws: half a width in from the edges.
  const qreal half = width / 2.0;
  painter.drawRect(QRectF(place).adjusted(half, half, -half, -half));
}

}  // namespace drinkcalc
