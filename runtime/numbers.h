// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/regional.h"

namespace drinkcalc {

// The number the text begins with. Blanks (space, tab, line feed) are skipped
// wherever they stand, the full stop is the only decimal separator, and an
// exponent (E or e) is optional. Reading stops at the first other character;
// a text that begins with no number reads as 0. Never fails: a number too
// large for a double reads as infinity.
double ReadLeadingNumber(std::u16string_view text);

// The whole text read as one number by the regional settings: spaces and tabs
// around it, an optional sign, digits with at most one regional decimal
// separator, an optional exponent. Nothing when the text is no number or the
// number is too large for a double.
std::optional<double> TryReadLocaleNumber(std::u16string_view text,
                                          const RegionalSettings& regional);

// The nearest 32-bit signed integer, halves to the even one. Raises
// RuntimeError (overflow) outside that range, for infinity and for NaN.
std::int32_t ToWholeNumber(double value);

// The one-decimal number nearest to the exact value of the double, a value
// exactly halfway going to the even digit, as the nearest double.
double RoundToOneDecimal(double value);

// The value in decimal with the regional separator: a minus sign when
// negative, a leading zero, no grouping, the fewest digits that give the value
// back, no decimal part for a whole value. Zero of either sign is "0".
std::u16string FormatNumber(double value, const RegionalSettings& regional);

}  // namespace drinkcalc
