// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/message.h"

class QWidget;

namespace drinkcalc {

// Shows message requests as modal message boxes and returns when the user has
// closed the box. Tests override present() to record requests instead.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void present(const MessageRequest& request, QWidget* parent);
};

}  // namespace drinkcalc
