// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/message_request.h"

class QWidget;

namespace drinkcalc {

// Where the window sends every message box: shows the request as a modal box
// over the parent and returns once the user has closed it. The program shows
// real boxes (MessageBoxes); tests record the requests instead.
class MessagePresenter {
 public:
  virtual ~MessagePresenter() = default;
  virtual void Present(const MessageRequest& request, QWidget* parent) = 0;

 protected:
  MessagePresenter() = default;
  MessagePresenter(const MessagePresenter&) = default;
  MessagePresenter& operator=(const MessagePresenter&) = default;
};

}  // namespace drinkcalc
