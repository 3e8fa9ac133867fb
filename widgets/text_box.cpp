// SPDX-License-Identifier: MIT

#include "widgets/text_box.h"

#include <QDropEvent>
#include <QMimeData>

namespace drinkcalc {

void TextBox::dropEvent(QDropEvent* event) {
  const qsizetype offered = event->mimeData()->text().size();
  const qsizetype before = text().size();
  QLineEdit::dropEvent(event);
  if (!event->isAccepted()) return;
  // QLineEdit inserts at the drop point without replacing a selection, so the
  // box grows by what it took.
  const qsizetype taken = text().size() - before;
  if (taken <= 0) {
    event->ignore();
  } else if (taken < offered) {
    event->setDropAction(Qt::CopyAction);
  }
}

}  // namespace drinkcalc
