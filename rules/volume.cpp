#include "rules/volume.h"

#include <array>

#include "runtime/numbers.h"
#include "runtime/text.h"

namespace drinkcalc {
namespace {

// Litre-degrees of drink per person, by drinking level: 20 is a litre of a
// 20-degree drink.
struct LevelRow {
  std::u16string_view level;
  double factor;
};

constexpr std::array kLevels{
    LevelRow{u"Начинающий", 10.0},
    LevelRow{u"Любитель", 20.0},
    LevelRow{u"Алкаголик", 30.0},
};

std::optional<double> LevelFactor(std::u16string_view level) {
  for (const LevelRow& row : kLevels) {
    if (row.level == level) return row.factor;
  }
  return std::nullopt;
}

}  // namespace

std::optional<MessageRequest> LitresNeeded(std::u16string_view strength,
                                           std::u16string_view people,
                                           std::u16string_view level,
                                           Readings& readings,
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
  return MessageRequest{
      .prompt = Join({u"Необходимо ", FormatNumber(litres, regional),
                      u" литр(а) указанного напитка."}),
      .style = kInformationStyle,
      .title = u"Расчет завершен",
  };
}

}  // namespace drinkcalc
