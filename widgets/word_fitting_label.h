// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

class QFontMetricsF;

namespace drinkcalc {

// The words at the start of a text, as many as fit the width, measured by
// the pixels they cover when drawn with the metrics' font; the first word
// whatever its width.
QString WordsThatFit(const QString& text, const QFontMetricsF& metrics, qreal width);

// A label of one line that shows, of its text, only the words that fit its
// width, placed by its alignment as their pixels lie, rather than breaking the
// text into lines of which the label's height hides all but the first: at a
// fractional scale a line is not a whole number of pixels tall, and the top
// of the next one showed. Its text stays whole for whoever reads it.
class WordFittingLabel : public QLabel {
  Q_OBJECT

 public:
  using QLabel::QLabel;

  // What it draws.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace drinkcalc
