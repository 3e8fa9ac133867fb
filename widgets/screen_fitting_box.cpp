// SPDX-License-Identifier: MIT

#include "widgets/screen_fitting_box.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QScreen>

#include "widgets/screen_place.h"

namespace drinkcalc {

// QMessageBox sizes itself as it is shown and on every layout request, from
// its label's minimum width, and QDialog then places it. So the label is given
// the width that makes the box as wide as the screen, and the box sized anew
// and placed, before it reaches the screen.
void ScreenFittingBox::showEvent(QShowEvent* event) {
  QMessageBox::showEvent(event);
  const QRect available = screen()->availableGeometry();
  const QSize room = available.size().shrunkBy(kFrameAllowance);
  auto* text = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (text == nullptr || height() <= room.height() || width() >= room.width()) return;
  text->setMinimumWidth(text->width() + room.width() - width());
  QEvent resize(QEvent::LayoutRequest);
  QCoreApplication::sendEvent(this, &resize);
  move(PlaceOnScreen(size().grownBy(kFrameAllowance), available));
}

}  // namespace drinkcalc
