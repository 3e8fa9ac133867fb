// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace drinkcalc {

// The icon and buttons of a message box, valued as the platform's message box
// styles are.
enum class MessageStyle : std::int32_t {
  Information = 64,  // the information icon and a single OK button
  Exclamation = 48,  // the exclamation icon and a single OK button
};

// A modal message box to be shown; the button that closes it is not used.
struct MessageRequest {
  std::u16string prompt;
  MessageStyle style = MessageStyle::Information;
  std::u16string title;

  friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

}  // namespace drinkcalc
