// SPDX-License-Identifier: MIT

#include "window/message_presenter.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QStyle>
#include <optional>

#include "window/qt_text.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Turns a message request into a modal box with one OK button and returns once the box is closed.
// The style picks the pixmap, and a style outside the two known cases leaves the box without one.
// Icons come from a cache that outlives each call, so later boxes reuse them.
std::optional<QStyle::StandardPixmap> IconOf(std::int32_t style) {
  switch (style) {
    case kInformationStyle:
      return QStyle::SP_MessageBoxInformation;
    case kExclamationStyle:
      return QStyle::SP_MessageBoxWarning;
    default:
      return std::nullopt;
  }
}

}  // namespace

const QIcon& MessagePresenter::standardIcon(QStyle::StandardPixmap kind, const QStyle* style) {
  // Cached icons belong to the style that made them, so a different style pointer empties the
  // cache first.
  if (style != iconStyle_) {
    icons_.clear();
    iconStyle_ = style;
  }
  // Insertion succeeds only for a kind not yet cached, so the style makes each icon once until the
  // cache is cleared.
  auto [icon, made] = icons_.try_emplace(kind);
  if (made) icon->second = style->standardIcon(kind);
  return icon->second;
}

void MessagePresenter::present(const MessageRequest& request, QWidget* parent) {
  QString prompt = ToQString(request.prompt);
  prompt.replace(u"\r\n"_s, u"\n"_s);
  QMessageBox box(QMessageBox::NoIcon, ToQString(request.title), prompt, QMessageBox::Ok, parent);
  // Otherwise Qt would guess the format, and a prompt that looks like markup would be rendered as
  // rich text.
  box.setTextFormat(Qt::PlainText);
  const QStyle* style = box.style();
  if (const auto kind = IconOf(request.style)) {
    const int size = style->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    box.setIconPixmap(standardIcon(*kind, style).pixmap(QSize(size, size), box.devicePixelRatio()));
  }
  // The button's own icon is replaced before it is ever drawn.
  if (QAbstractButton* ok = box.button(QMessageBox::Ok); !ok->icon().isNull()) {
    ok->setIcon(standardIcon(QStyle::SP_DialogOkButton, style));
  }
  box.exec();
}

}  // namespace drinkcalc
