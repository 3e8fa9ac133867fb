// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <string>
#include <string_view>

#include "runtime/regional.h"

namespace drinkcalc::testing {

struct Locale {
  const char* name;
  RegionalSettings settings;
};

inline const std::array<Locale, 2> kLocales{{
    {"full-stop locale", RegionalSettings{.decimalSeparator = u"."}},
    {"comma locale", RegionalSettings{.decimalSeparator = u","}},
}};

// Case texts are written for the full-stop locale: '.' stands for the regional
// separator and ',' for the other one. Under a comma locale the two swap.
inline std::u16string InLocale(std::u16string_view pattern, const RegionalSettings& regional) {
  std::u16string text(pattern);
  if (regional.decimalSeparator != u",") return text;
  for (char16_t& c : text) {
    if (c == u'.') {
      c = u',';
    } else if (c == u',') {
      c = u'.';
    }
  }
  return text;
}

}  // namespace drinkcalc::testing
