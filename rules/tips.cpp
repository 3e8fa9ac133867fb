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

std::u16string_view StrengthCaption(double strength) {
  for (const StrengthRow& row : kStrengthRows) {
    if (strength <= row.atMost) return row.caption;
  }
  return {};  // unreachable for the numbers a text can hold
}

std::u16string_view CompanyCaption(double people) {
  for (const CompanyRow& row : kCompanyRows) {
    if (row.Holds(people)) return row.caption;
  }
  // Past the last bound is a still larger company than the last row's.
  return kCompanyRows.back().caption;
}

}  // namespace

std::u16string StrengthTip(std::u16string_view text, const RegionalSettings& regional) {
  const std::optional<double> strength = TryReadLocaleNumber(text, regional);
  return std::u16string(strength ? StrengthCaption(*strength) : std::u16string_view{});
}

std::u16string CompanyTip(std::u16string_view text, const RegionalSettings& regional) {
  const std::optional<double> people = TryReadLocaleNumber(text, regional);
  return std::u16string(people ? CompanyCaption(*people) : std::u16string_view{});
}

}  // namespace drinkcalc
