// SPDX-License-Identifier: MIT

#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace drinkcalc {

// Line break of message prompts: carriage return, then line feed.
inline constexpr std::u16string_view kLineBreak = u"\r\n";

// The parts one after another, left to right, in a single allocation.
std::u16string Join(std::initializer_list<std::u16string_view> parts);

}  // namespace drinkcalc
