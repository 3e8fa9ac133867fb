// SPDX-License-Identifier: MIT

#include "rules/volume.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "locales.h"

namespace drinkcalc {
namespace {

using testing::InLocale;
using testing::kLocales;

constexpr const char16_t* kBeginner = u"Начинающий";
constexpr const char16_t* kAmateur = u"Любитель";
constexpr const char16_t* kAlcoholic = u"Алкаголик";

std::u16string PromptFor(std::u16string_view number) {
  return u"Необходимо " + std::u16string(number) + u" литр(а) указанного напитка.";
}

// The kind of the error raised, or nothing when none is.
std::optional<RuntimeErrorKind> ErrorOf(std::u16string_view strength, std::u16string_view people,
                                        std::u16string_view level, Readings& readings) {
  try {
    LitresNeeded(strength, people, level, readings, kLocales[0].settings);
  } catch (const RuntimeError& error) {
    return error.kind();
  }
  return std::nullopt;
}

TEST(LitresNeeded, GivesTheLitresForEachLevel) {
  struct Case {
    const char16_t* strength;
    const char16_t* people;
    const char16_t* level;
    std::int32_t g;
    std::int32_t k;
    const char16_t* number;  // '.' is the regional separator
  };
  // clang-format off
  const Case cases[] = {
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
  for (const auto& locale : kLocales) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message()
                   << locale.name << ": " << ::testing::PrintToString(std::u16string(c.strength))
                   << " / " << ::testing::PrintToString(std::u16string(c.people)));
      Readings readings;
      const auto request = LitresNeeded(c.strength, c.people, c.level, readings, locale.settings);
      EXPECT_EQ(readings.G, c.g);
      EXPECT_EQ(readings.K, c.k);
      ASSERT_TRUE(request.has_value());
      EXPECT_EQ(request->prompt, PromptFor(InLocale(c.number, locale.settings)));
      EXPECT_EQ(request->title, u"Расчет завершен");
      EXPECT_EQ(request->style, MessageStyle::Information);
    }
  }
}

TEST(LitresNeeded, GivesTheSameMessageForTheStartUpValuesEveryTime) {
  Readings readings;
  const auto first = LitresNeeded(u"40", u"2", kAmateur, readings, kLocales[1].settings);
  const auto second = LitresNeeded(u"40", u"2", kAmateur, readings, kLocales[1].settings);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->prompt, u"Необходимо 1 литр(а) указанного напитка.");
  EXPECT_EQ(first, second);
}

TEST(LitresNeeded, GivesNoMessageForAnUnknownLevelButKeepsTheNewReadings) {
  const char16_t* const levels[] = {u"",          u"любитель",  u"Любитель ",
                                    u" Любитель", u"Алкоголик", u"ЛЮБИТЕЛЬ"};
  for (const char16_t* level : levels) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(level)));
    Readings readings{.G = 5, .K = 5};
    EXPECT_FALSE(LitresNeeded(u"12", u"7", level, readings, kLocales[0].settings).has_value());
    EXPECT_EQ(readings.G, 12);
    EXPECT_EQ(readings.K, 7);

    // Zero readings are no error while the level matches none.
    EXPECT_NO_THROW(
        EXPECT_FALSE(LitresNeeded(u"", u"0", level, readings, kLocales[0].settings).has_value()));
    EXPECT_EQ(readings.G, 0);
    EXPECT_EQ(readings.K, 0);
  }
}

TEST(LitresNeeded, RaisesDivisionByZeroForAZeroReadingWithTheNewReadingsStored) {
  struct Case {
    const char16_t* strength;
    const char16_t* people;
    std::int32_t g;
    std::int32_t k;
  };
  const Case cases[] = {
      {u"", u"2", 0, 2},    {u"40", u"", 40, 0},  {u"0", u"0", 0, 0},
      {u".5", u"2", 0, 2},  {u".4", u"2", 0, 2},  {u"40", u"0.4", 40, 0},
      {u"abc", u"3", 0, 3}, {u"40", u"-", 40, 0}, {u"-0", u"3", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.strength)) + " / " +
                 ::testing::PrintToString(std::u16string(c.people)));
    Readings readings{.G = 7, .K = 8};
    EXPECT_EQ(ErrorOf(c.strength, c.people, kAmateur, readings), RuntimeErrorKind::DivisionByZero);
    EXPECT_EQ(readings.G, c.g);
    EXPECT_EQ(readings.K, c.k);
  }
}

TEST(LitresNeeded, RaisesOverflowForAReadingOutsideThe32BitRange) {
  struct Case {
    const char16_t* strength;
    const char16_t* people;
    std::int32_t g;  // a failing strength keeps the old G and K,
    std::int32_t k;  // a failing people reading the new G and the old K
  };
  // clang-format off
  const Case cases[] = {
      {u"99999999999", u"2", 7, 8},
      {u"1e999", u"2", 7, 8},
      {u"-2147483649", u"2", 7, 8},
      {u"40", u"99999999999", 40, 8},
      {u"40", u"2147483647.5", 40, 8},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.strength)) + " / " +
                 ::testing::PrintToString(std::u16string(c.people)));
    Readings readings{.G = 7, .K = 8};
    EXPECT_EQ(ErrorOf(c.strength, c.people, u"", readings), RuntimeErrorKind::Overflow);
    EXPECT_EQ(readings.G, c.g);
    EXPECT_EQ(readings.K, c.k);
  }
}

TEST(LitresNeeded, StaysExactAtTheEdgesOfTheDomain) {
  Readings readings;
  const auto smallest =
      LitresNeeded(u"2147483647", u"1", kBeginner, readings, kLocales[0].settings);
  ASSERT_TRUE(smallest.has_value());
  EXPECT_EQ(smallest->prompt, PromptFor(u"0"));
  const auto largest =
      LitresNeeded(u"-1", u"-2147483648", kAlcoholic, readings, kLocales[0].settings);
  ASSERT_TRUE(largest.has_value());
  EXPECT_EQ(largest->prompt, PromptFor(u"64424509440"));
  const auto negativeTiny =
      LitresNeeded(u"-2147483648", u"1", kBeginner, readings, kLocales[0].settings);
  ASSERT_TRUE(negativeTiny.has_value());
  EXPECT_EQ(negativeTiny->prompt, PromptFor(u"0"));  // never "-0"
}

}  // namespace
}  // namespace drinkcalc
