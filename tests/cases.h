// SPDX-License-Identifier: MIT

#pragma once

// The tables of cases that the rules' and the window's tests walk and the
// page's tests type into the page (tests/web/cases_json.cpp hands them
// over). Where a text is read by the regional settings, it is written for
// the full-stop locale: '.' stands for the regional separator and ',' for the
// other one (InLocale, locales.h).

#include <cstdint>
#include <string>
#include <string_view>

namespace drinkcalc::testing {

struct TipCase {
  const char16_t* text;  // '.' is the regional separator, ',' the other one
  const char16_t* caption;
};

// Texts that are no number under the locale they are written for: both tips
// are empty for each.
inline constexpr const char16_t* kNoNumbers[] = {
    u" ", u"abc", u"4 0", u"2,5", u"1,000", u"nan", u"inf", u"0x1", u"1e", u"1e999", u"-",
};

inline constexpr TipCase kStrengthTipCases[] = {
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

inline constexpr TipCase kCompanyTipCases[] = {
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

inline constexpr const char16_t* kBeginner = u"Начинающий";
inline constexpr const char16_t* kAmateur = u"Любитель";
inline constexpr const char16_t* kAlcoholic = u"Алкаголик";

// The boxes' texts as they are: the volume reads the full stop alone.
struct LitresCase {
  const char16_t* strength;
  const char16_t* people;
  const char16_t* level;
  std::int32_t g;
  std::int32_t k;
  const char16_t* number;  // '.' is the regional separator
};

// clang-format off
inline constexpr LitresCase kLitresCases[] = {
    {u"40", u"2", kAmateur, 40, 2, u"1"},
    {u"40", u"2", kBeginner, 40, 2, u"0.5"},
    {u"40", u"2", kAlcoholic, 40, 2, u"1.5"},
    {u"40", u"3", kAmateur, 40, 3, u"1.5"},
    {u"12", u"7", kAmateur, 12, 7, u"11.7"},
    {u"45", u"4", kAmateur, 45, 4, u"1.8"},
    {u"5", u"10", kAlcoholic, 5, 10, u"60"},
    {u"1", u"999", kAlcoholic, 1, 999, u"29970"},
    {u"99", u"999", kAlcoholic, 99, 999, u"302.7"},
    {u"-5", u"2", kAmateur, -5, 2, u"-8"},
    {u"40", u"1", kBeginner, 40, 1, u"0.2"},    // 0.25 exactly: to the even digit
    {u"40", u"7", kAlcoholic, 40, 7, u"5.2"},   // 5.25 exactly
    {u"40", u"2.5", kAmateur, 40, 2, u"1"},     // 2.5 to the even 2
    {u"40", u"3.5", kAmateur, 40, 4, u"2"},     // 3.5 to the even 4
    {u"40", u"2,5", kAmateur, 40, 2, u"1"},     // reading stops at the comma
    {u"8", u"91", kBeginner, 8, 91, u"113.7"},  // the double just below 113.75
    {u" 4 0", u"2", kAmateur, 40, 2, u"1"},
    {u"40", u"-2", kAmateur, 40, -2, u"-1"},
};
// clang-format on

// Readings of which one is 0, which a known level cannot divide by.
struct ZeroReadingCase {
  const char16_t* strength;
  const char16_t* people;
  std::int32_t g;
  std::int32_t k;
};

inline constexpr ZeroReadingCase kZeroReadingCases[] = {
    {u"", u"2", 0, 2},    {u"40", u"", 40, 0},  {u"0", u"0", 0, 0},
    {u".5", u"2", 0, 2},  {u".4", u"2", 0, 2},  {u"40", u"0.4", 40, 0},
    {u"abc", u"3", 0, 3}, {u"40", u"-", 40, 0}, {u"-0", u"3", 0, 3},
};

// Calculations that cannot be carried out, and what the user is told. The
// last one's people reading overflows, after the one before it read 0.
struct ImpossibleCase {
  const char16_t* strength;
  const char16_t* people;
  const char16_t* prompt;
};

inline constexpr ImpossibleCase kImpossibleCases[] = {
    {u"0", u"2",
     u"Невозможно выполнить расчет: градус и количество человек должны быть отличны от нуля."},
    {u"40", u"",
     u"Невозможно выполнить расчет: градус и количество человек должны быть отличны от нуля."},
    {u"40", u"9e9", u"Невозможно выполнить расчет: слишком большое число."},
};

// The result message's title, and its prompt for the number as the locale
// writes it.
inline constexpr const char16_t* kResultTitle = u"Расчет завершен";

inline std::u16string ResultPrompt(std::u16string_view number) {
  return u"Необходимо " + std::u16string(number) + u" литр(а) указанного напитка.";
}

}  // namespace drinkcalc::testing
