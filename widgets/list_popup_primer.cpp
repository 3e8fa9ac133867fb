// SPDX-License-Identifier: MIT

#include "widgets/list_popup_primer.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace drinkcalc {

// Paints one selected item panel onto a one-pixel image that is then thrown away: the call is made
// for what the style sets up while drawing, so the pixels don't matter.
void PrimeListPopup(const QComboBox* list) {
  QImage canvas(1, 1, QImage::Format_ARGB32_Premultiplied);
  QPainter painter(&canvas);
  QStyleOptionViewItem item;
  item.initFrom(list->view());
  item.rect = canvas.rect();
  item.state |= QStyle::State_Selected;
  list->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, list->view());
}

}  // namespace drinkcalc
