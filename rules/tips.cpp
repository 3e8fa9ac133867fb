// SPDX-License-Identifier: MIT

#include "rules/tips.h"

#include <array>
#include <limits>
#include <optional>

#include "runtime/numbers.h"

namespace drinkcalc {
namespace {

constexpr double kEveryLargerValue = std::numeric_limits<double>::infinity();

// A strength belongs to the first row whose bound it does not exceed.
struct StrengthRow {
  double atMost;
  std::u16string_view caption;

  bool Holds(double strength) const { return strength <= atMost; }
};

constexpr std::array kStrengthRows{
    StrengthRow{2, u"Безалкогольное пиво"},
    StrengthRow{6, u"Пиво"},
    StrengthRow{9, u"Крепкое пиво"},
    StrengthRow{11, u"Коктейль?"},
    StrengthRow{15, u"Шампанское"},
    StrengthRow{18, u"Крепленое"},
    StrengthRow{20, u"Портвейн!"},
    StrengthRow{35, u"Настойка или наливка"},
    StrengthRow{39, u"Подобие водки"},
    StrengthRow{41, u"Водка!"},
    StrengthRow{44, u"Коньяк"},
    StrengthRow{46, u"Крепкая водка"},
    StrengthRow{65, u"Самогон?"},
    StrengthRow{89, u"Самогон!"},
    StrengthRow{kEveryLargerValue, u"Спирт"},
};

// A number of people belongs to the first row it equals or stays below.
enum class CompanyTest { Equals, Below };

struct CompanyRow {
  CompanyTest test;
  double bound;
  std::u16string_view caption;

  bool Holds(double people) const {
    return test == CompanyTest::Equals ? people == bound : people < bound;
  }
};

constexpr std::array kCompanyRows{
    CompanyRow{CompanyTest::Equals, 1, u"Только алкоголики боятся пить в одиночку!"},
    CompanyRow{CompanyTest::Equals, 2, u"Неразлучные друзья"},
    CompanyRow{CompanyTest::Equals, 3, u"Друзья"},
    CompanyRow{CompanyTest::Equals, 4, u"Джаз-банда"},
    CompanyRow{CompanyTest::Below, 10, u"На дне рождения"},
    CompanyRow{CompanyTest::Below, 20, u"Встречаем новый год?"},
    CompanyRow{CompanyTest::Below, 30, u"Большое мероприятие"},
    CompanyRow{CompanyTest::Below, 40, u"Банкет?"},
    CompanyRow{CompanyTest::Below, 50, u"Где вы столько набрали?!"},
    CompanyRow{CompanyTest::Below, 100, u"Толпа!"},
    CompanyRow{CompanyTest::Below, 500, u"Митинг, восстание или революция!"},
    CompanyRow{CompanyTest::Below, 999, u"Тьма!"},
};

template <typename Row, std::size_t Rows>
std::optional<std::u16string_view> FirstCaption(const std::array<Row, Rows>& rows, double value) {
  for (const Row& row : rows) {
    if (row.Holds(value)) return row.caption;
  }
  return std::nullopt;
}

std::u16string_view StrengthCaption(double strength) {
  // The last row holds for every number a text can hold.
  return FirstCaption(kStrengthRows, strength).value_or(std::u16string_view{});
}

std::u16string_view CompanyCaption(double people) {
  // Past the last bound is a still larger company than the last row's.
  return FirstCaption(kCompanyRows, people).value_or(kCompanyRows.back().caption);
}

// A text that is no number gets the empty caption: a tip about a drink or a
// company for it would mislead.
std::u16string Tip(std::u16string_view text, const RegionalSettings& regional,
                   std::u16string_view (*caption)(double)) {
  const std::optional<double> value = TryReadLocaleNumber(text, regional);
  return std::u16string(value ? caption(*value) : std::u16string_view{});
}

}  // namespace

std::u16string StrengthTip(std::u16string_view text, const RegionalSettings& regional) {
  return Tip(text, regional, StrengthCaption);
}

std::u16string CompanyTip(std::u16string_view text, const RegionalSettings& regional) {
  return Tip(text, regional, CompanyCaption);
}

}  // namespace drinkcalc
