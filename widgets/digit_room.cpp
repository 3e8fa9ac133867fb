// SPDX-License-Identifier: MIT

#include "widgets/digit_room.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

namespace drinkcalc {
namespace {

// What QLineEdit keeps between the style's contents and its text, a side.
constexpr int kQtMargin = 2;

// The width a text of the box's length in its widest digit takes, with the
// pixel that QLineEdit adds for the cursor after it.
int DigitsWidth(const QLineEdit& box) {
  const QFontMetricsF metrics(box.font());
  qreal widest = 0;
  for (char16_t digit = u'0'; digit <= u'9'; ++digit) {
    widest = std::max(widest, metrics.horizontalAdvance(QString(box.maxLength(), QChar(digit))));
  }
  return qRound(widest) + 1;
}

// The contents as the style gives them to QLineEdit, and its frame's width.
struct StyleContents {
  QRect contents;
  int frame;
};

StyleContents ContentsOf(const QLineEdit& box) {
  QStyleOptionFrame option;
  option.initFrom(&box);
  option.rect = box.rect();
  option.lineWidth =
      box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box) : 0;
  option.midLineWidth = 0;
  option.state |= QStyle::State_Sunken;
  return {box.style()->subElementRect(QStyle::SE_LineEditContents, &option, &box),
          option.lineWidth};
}

}  // namespace

DigitRoom::DigitRoom(QLineEdit* box) : QObject(box), box_(box) {
  box->installEventFilter(this);
  Fit();
}

bool DigitRoom::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::StyleChange || event->type() == QEvent::FontChange ||
      event->type() == QEvent::Resize) {
    Fit();
  }
  return QObject::eventFilter(watched, event);
}

void DigitRoom::Fit() {
  const auto [contents, frame] = ContentsOf(*box_);
  const QRect edge = box_->rect();
  const int left = -std::max(0, contents.left() - edge.left() - frame);
  int right = -std::max(0, edge.right() - frame - contents.right());
  const int room = contents.width() - left - right - 2 * kQtMargin;
  right -= std::clamp(DigitsWidth(*box_) - room, 0, kQtMargin);
  box_->setTextMargins(left, 0, right, 0);
}

}  // namespace drinkcalc
