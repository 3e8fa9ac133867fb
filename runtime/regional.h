// SPDX-License-Identifier: MIT

#pragma once

#include <string>

namespace drinkcalc {

// The user's regional settings, as far as the program reads them. They are
// passed in rather than taken from the process locale, so the rules behave the
// same in tests and under any locale the window runs in.
struct RegionalSettings {
  std::u16string decimalSeparator = u".";
};

}  // namespace drinkcalc
