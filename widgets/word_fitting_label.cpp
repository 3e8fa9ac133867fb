// SPDX-License-Identifier: MIT

#include "widgets/word_fitting_label.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>
#include <QtMath>

namespace drinkcalc {

QString WordsThatFit(const QString& text, const QFontMetricsF& metrics, qreal width) {
  qsizetype end = text.indexOf(u' ');
  if (end < 0) return text;
  // The bounding rectangle covers every pixel the words are drawn on; their
  // advance also counts the room after the last one's last mark.
  for (qsizetype next = text.indexOf(u' ', end + 1);; next = text.indexOf(u' ', next + 1)) {
    const QString longer = text.left(next < 0 ? text.size() : next);
    if (metrics.boundingRect(longer).width() > width) break;
    end = longer.size();
    if (next < 0) break;
  }
  return text.left(end);
}

QString WordFittingLabel::ShownText() const {
  return WordsThatFit(text(), QFontMetricsF(font(), this), contentsRect().width());
}

void WordFittingLabel::paintEvent(QPaintEvent* /*event*/) {
  const QString shown = ShownText();
  const QFontMetricsF metrics(font(), this);
  const QRectF ink = metrics.boundingRect(shown);
  // Across by the words' pixels; down by their line.
  const QRect line =
      QStyle::alignedRect(layoutDirection(), alignment(),
                          QSize(qCeil(ink.width()), qCeil(metrics.height())), contentsRect());
  QPainter painter(this);
  painter.setPen(palette().color(foregroundRole()));
  painter.drawText(QPointF(line.left() - ink.left(), line.top() + metrics.ascent()), shown);
}

}  // namespace drinkcalc
