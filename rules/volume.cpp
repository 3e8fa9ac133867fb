// SPDX-License-Identifier: MIT

#include "rules/volume.h"

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace drinkcalc {
namespace {

std::optional<double> LevelFactor(std::u16string_view level) {
  for (const Level& row : kLevels) {
    if (row.name == level) return row.factor;
  }
  return std::nullopt;
}

}  // namespace

std::optional<MessageRequest> LitresNeeded(std::u16string_view strength, std::u16string_view people,
                                           std::u16string_view level, Readings& readings,
                                           const RegionalSettings& regional) {
  readings.G = ToWholeNumber(ReadLeadingNumber(strength));
  readings.K = ToWholeNumber(ReadLeadingNumber(people));
  const std::optional<double> factor = LevelFactor(level);
  if (!factor) return std::nullopt;
  if (readings.G == 0 || readings.K == 0) {
    throw RuntimeError(RuntimeErrorKind::DivisionByZero);
  }
  // factor / (G / K) with the quotient held as a double, not factor * K / G:
  // the two differ in the last bit, and for a few inputs in the digit shown.
  const double quotient = static_cast<double>(readings.G) / static_cast<double>(readings.K);
  const double litres = RoundToOneDecimal(*factor / quotient);
  return MessageRequest{.prompt = Join({u"Необходимо ", FormatNumber(litres, regional),
                                        u" литр(а) указанного напитка."}),
                        .style = MessageStyle::Information,
                        .title = u"Расчет завершен"};
}

}  // namespace drinkcalc
