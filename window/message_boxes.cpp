// SPDX-License-Identifier: MIT

#include "window/message_boxes.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>

#include "widgets/compositor_sizing.h"
#include "widgets/qt_text.h"
#include "widgets/screen_fitting_box.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

QStyle::StandardPixmap IconOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Information:
      return QStyle::SP_MessageBoxInformation;
    case MessageStyle::Exclamation:
      return QStyle::SP_MessageBoxWarning;
  }
  return QStyle::SP_MessageBoxInformation;
}

}  // namespace

const QIcon& MessageBoxes::StandardIcon(QStyle::StandardPixmap kind, const QStyle* style) {
  if (style != iconStyle_.data()) {
    icons_.clear();
    iconStyle_ = style;
  }
  auto [icon, made] = icons_.try_emplace(kind);
  if (made) icon->second = style->standardIcon(kind);
  return icon->second;
}

void MessageBoxes::Present(const MessageRequest& request, QWidget* parent) {
  QString prompt = ToQString(request.prompt);
  prompt.replace(u"\r\n"_s, u"\n"_s);
  ScreenFittingBox box(QMessageBox::NoIcon, ToQString(request.title), prompt, QMessageBox::Ok,
                       parent);
  box.setTextFormat(Qt::PlainText);
  CompositorSizing::InstallOnWayland(&box);
  const QStyle* style = box.style();
  const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
  box.setIconPixmap(
      StandardIcon(IconOf(request.style), style).pixmap(QSize(size, size), box.devicePixelRatio()));
  // The button's own icon is replaced before it is ever drawn.
  if (QAbstractButton* ok = box.button(QMessageBox::Ok); !ok->icon().isNull()) {
    ok->setIcon(StandardIcon(QStyle::SP_DialogOkButton, style));
  }
  // A box with a pixmap rather than an icon type gets no sound from Qt, so
  // the box's kind is sounded here.
  play_(SoundOf(request.style));
  box.exec();
}

}  // namespace drinkcalc
