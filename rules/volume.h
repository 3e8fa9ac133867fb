// SPDX-License-Identifier: MIT

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/error.h"
#include "runtime/message_request.h"
#include "runtime/regional.h"

namespace drinkcalc {

// The strength and the number of people as the last calculation read them.
struct Readings {
  std::int32_t G = 0;
  std::int32_t K = 0;
};

// A drinking level and its amount of drink per person in litre-degrees: 20 is
// a litre of a 20-degree drink.
struct Level {
  std::u16string_view name;
  double factor;
};

// In the order the level list offers them.
inline constexpr std::array kLevels{
    Level{u"Начинающий", 10.0},
    Level{u"Любитель", 20.0},
    Level{u"Алкаголик", 30.0},
};

// How many litres of the drink the company needs. Reads the leading number of
// the strength text into readings.G, then that of the people text into
// readings.K, each rounded to a whole number; a level text that is none of the
// three levels gives no message. Raises RuntimeError: overflow when a reading
// does not fit a 32-bit integer (the fields read so far keep their new
// values), division by zero when a known level meets a zero reading.
std::optional<MessageRequest> LitresNeeded(std::u16string_view strength, std::u16string_view people,
                                           std::u16string_view level, Readings& readings,
                                           const RegionalSettings& regional);

}  // namespace drinkcalc
