// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QStyle>
#include <map>

#include "runtime/message.h"

class QWidget;

namespace drinkcalc {

// Shows message requests as modal message boxes and returns when the user has
// closed the box. Tests override present() to record requests instead.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(const MessageRequest& request, QWidget* parent);

 private:
  // A style makes its standard icons afresh each time it is asked, and every
  // new icon puts new copies of its pictures into Qt's pixmap cache when it is
  // drawn, so that a box made the usual way leaves memory behind. The box's
  // icon and its OK button's are made once per style instead.
  const QIcon& standardIcon(QStyle::StandardPixmap kind, const QStyle* style);

  const QStyle* iconStyle_ = nullptr;
  std::map<QStyle::StandardPixmap, QIcon> icons_;
};

}  // namespace drinkcalc
