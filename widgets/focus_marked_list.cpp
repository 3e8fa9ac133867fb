// SPDX-License-Identifier: MIT

#include "widgets/focus_marked_list.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "widgets/focus_mark.h"

namespace drinkcalc {

void FocusMarkedList::paintEvent(QPaintEvent* event) {
  QComboBox::paintEvent(event);
  if (!hasFocus()) return;
  QStyleOptionComboBox option;
  initStyleOption(&option);
  // Where windowsvista draws its own mark: the text's field, beside the arrow,
  // three pixels in, clear of windows11's frame one pixel in.
  const QRect field =
      style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
  constexpr int kInset = 3;
  QPainter painter(this);
  DrawFocusMark(painter, FocusMarkPlace(field, rect(), markWidth_, kInset), markWidth_,
                palette().color(QPalette::ButtonText));
}

}  // namespace drinkcalc
