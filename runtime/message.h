// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <string>

namespace drinkcalc {

// The information icon and a single OK button.
inline constexpr std::int32_t kInformationStyle = 64;
// The exclamation icon and a single OK button.
inline constexpr std::int32_t kExclamationStyle = 48;

// A modal message box to be shown; the button that closes it is not used.
struct MessageRequest {
  std::u16string prompt;
  std::int32_t style = kInformationStyle;
  std::u16string title;

  friend bool operator==(const MessageRequest&, const MessageRequest&) = default;
};

}  // namespace drinkcalc
