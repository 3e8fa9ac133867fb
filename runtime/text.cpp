// SPDX-License-Identifier: MIT

#include "runtime/text.h"

namespace drinkcalc {

// Two passes over the parts: the first sums their sizes for the reserve, the second appends; no
// parts give an empty string.
std::u16string Join(std::initializer_list<std::u16string_view> parts) {
  std::size_t length = 0;
  for (std::u16string_view part : parts) length += part.size();
  std::u16string joined;
  joined.reserve(length);
  for (std::u16string_view part : parts) joined += part;
  return joined;
}

}  // namespace drinkcalc
