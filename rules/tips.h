// SPDX-License-Identifier: MIT

#pragma once

#include <string>
#include <string_view>

#include "runtime/regional.h"

namespace drinkcalc {

// The kind of drink a strength suggests, read from the whole text by the
// regional settings. The empty text, and a text that is no number, give the
// empty caption. Never raises.
std::u16string StrengthTip(std::u16string_view text, const RegionalSettings& regional);

// The kind of gathering a number of people suggests, read likewise. Never
// raises.
std::u16string CompanyTip(std::u16string_view text, const RegionalSettings& regional);

}  // namespace drinkcalc
