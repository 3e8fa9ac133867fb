// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QPointer>
#include <QStyle>
#include <map>

#include "window/message_presenter.h"

namespace drinkcalc {

// Shows each request as a message box that stays on its screen
// (ScreenFittingBox), with the style's icon and one OK button.
class MessageBoxes : public MessagePresenter {
 public:
  void Present(const MessageRequest& request, QWidget* parent) override;

 private:
  // A style makes its standard icons afresh each time it is asked, and every
  // new icon puts new copies of its pictures into Qt's pixmap cache when it is
  // drawn, so that a box made the usual way leaves memory behind. The box's
  // icon and its OK button's are made once per style instead.
  const QIcon& StandardIcon(QStyle::StandardPixmap kind, const QStyle* style);

  // Guarded, so that a style made where a destroyed one stood is not taken
  // for it.
  QPointer<const QStyle> iconStyle_;
  std::map<QStyle::StandardPixmap, QIcon> icons_;
};

}  // namespace drinkcalc
