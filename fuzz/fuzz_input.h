// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "runtime/regional.h"

namespace drinkcalc::fuzzing {

// ASCII bytes stand for themselves, so seeds stay readable; a byte from 0x80
// to 0xFE starts a code unit of two bytes (15 bits), and 0xFF one of three
// (all 16 bits, surrogates included).
inline std::u16string TextFrom(std::span<const std::uint8_t> bytes) {
  std::u16string text;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      text += static_cast<char16_t>(lead);
    } else if (lead < 0xFF && i + 1 < bytes.size()) {
      text += static_cast<char16_t>((lead & 0x7F) << 8 | bytes[++i]);
    } else if (lead == 0xFF && i + 2 < bytes.size()) {
      text += static_cast<char16_t>(bytes[i + 1] << 8 | bytes[i + 2]);
      i += 2;
    }
  }
  return text;
}

// Texts separated by NUL bytes; missing ones are empty.
inline std::vector<std::u16string> TextsFrom(std::span<const std::uint8_t> bytes,
                                             std::size_t count) {
  std::vector<std::u16string> texts;
  while (texts.size() + 1 < count) {
    std::size_t end = 0;
    while (end < bytes.size() && bytes[end] != 0) ++end;
    texts.push_back(TextFrom(bytes.first(end)));
    bytes = bytes.subspan(end < bytes.size() ? end + 1 : end);
  }
  texts.push_back(TextFrom(bytes));
  return texts;
}

inline const RegionalSettings& SeparatorFrom(std::uint8_t selector) {
  static const RegionalSettings kFullStop{.decimalSeparator = u"."};
  static const RegionalSettings kComma{.decimalSeparator = u","};
  return selector % 2 == 0 ? kFullStop : kComma;
}

// Ends the run like a crash, so that libFuzzer keeps the input.
inline void Require(bool holds, const char* what) {
  if (!holds) {
    std::fprintf(stderr, "invariant broken: %s\n", what);
    std::abort();
  }
}

}  // namespace drinkcalc::fuzzing
