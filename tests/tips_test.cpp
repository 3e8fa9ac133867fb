// SPDX-License-Identifier: MIT

#include "rules/tips.h"

#include <gtest/gtest.h>

#include <span>

#include "locales.h"

namespace drinkcalc {
namespace {

using testing::InLocale;
using testing::kLocales;

struct Case {
  const char16_t* text;  // '.' is the regional separator, ',' the other one
  const char16_t* caption;
};

// Texts that are no number under the locale they are written for.
constexpr const char16_t* kNoNumbers[] = {
    u" ", u"abc", u"4 0", u"2,5", u"1,000", u"nan", u"inf", u"0x1", u"1e", u"1e999", u"-",
};

template <typename Tip>
void ExpectCaptions(Tip tip, std::span<const Case> cases) {
  for (const auto& locale : kLocales) {
    for (const Case& c : cases) {
      const std::u16string text = InLocale(c.text, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      EXPECT_EQ(tip(text, locale.settings), c.caption);
    }
    for (const char16_t* pattern : kNoNumbers) {
      const std::u16string text = InLocale(pattern, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      EXPECT_EQ(tip(text, locale.settings), u"");
    }
  }
}

TEST(StrengthTip, NamesTheDrinkOfTheFirstBoundNotExceeded) {
  const Case cases[] = {
      {u"", u""},
      {u"2", u"Безалкогольное пиво"},
      {u"0", u"Безалкогольное пиво"},
      {u"-5", u"Безалкогольное пиво"},
      {u"2.5", u"Пиво"},
      {u"2.0000001", u"Пиво"},
      {u"6", u"Пиво"},
      {u"9", u"Крепкое пиво"},
      {u"11", u"Коктейль?"},
      {u"15", u"Шампанское"},
      {u"18", u"Крепленое"},
      {u"20", u"Портвейн!"},
      {u"21", u"Настойка или наливка"},
      {u"35", u"Настойка или наливка"},
      {u"39", u"Подобие водки"},
      {u"40", u"Водка!"},
      {u"41", u"Водка!"},
      {u"44", u"Коньяк"},
      {u"46", u"Крепкая водка"},
      {u"65", u"Самогон?"},
      {u"89", u"Самогон!"},
      {u"89.5", u"Спирт"},
      {u"90", u"Спирт"},
      {u"99", u"Спирт"},
      {u"1e300", u"Спирт"},
      {u"02", u"Безалкогольное пиво"},
      {u" 40 ", u"Водка!"},
      {u"1e1", u"Коктейль?"},
  };
  ExpectCaptions(StrengthTip, cases);
}

TEST(CompanyTip, NamesTheGatheringOfTheFirstRowThatHolds) {
  const Case cases[] = {
      {u"", u""},
      {u"1", u"Только алкоголики боятся пить в одиночку!"},
      {u"2", u"Неразлучные друзья"},
      {u"3", u"Друзья"},
      {u"4", u"Джаз-банда"},
      {u"01", u"Только алкоголики боятся пить в одиночку!"},
      {u"2.0", u"Неразлучные друзья"},
      {u"1.5", u"На дне рождения"},
      {u"4.5", u"На дне рождения"},
      {u"0", u"На дне рождения"},
      {u"5", u"На дне рождения"},
      {u"9", u"На дне рождения"},
      {u"-3", u"На дне рождения"},
      {u"10", u"Встречаем новый год?"},
      {u"20", u"Большое мероприятие"},
      {u"30", u"Банкет?"},
      {u"40", u"Где вы столько набрали?!"},
      {u"50", u"Толпа!"},
      {u"99", u"Толпа!"},
      {u"100", u"Митинг, восстание или революция!"},
      {u"499", u"Митинг, восстание или революция!"},
      {u"500", u"Тьма!"},
      {u"998", u"Тьма!"},
      {u"998.5", u"Тьма!"},
      {u"999", u"Тьма!"},
      {u"1000", u"Тьма!"},
      {u"1e300", u"Тьма!"},
  };
  ExpectCaptions(CompanyTip, cases);
}

}  // namespace
}  // namespace drinkcalc
