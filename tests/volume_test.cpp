// SPDX-License-Identifier: MIT

#include "rules/volume.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "cases.h"
#include "locales.h"

namespace drinkcalc {
namespace {

using testing::InLocale;
using testing::kAlcoholic;
using testing::kAmateur;
using testing::kBeginner;
using testing::kLocales;
using testing::ResultPrompt;

// The kind of the error raised, or nothing when none is.
std::optional<RuntimeErrorKind> ErrorOf(std::u16string_view strength, std::u16string_view people,
                                        std::u16string_view level, Readings& readings) {
  // The result is dropped because only the error matters here. An exception other than
  // RuntimeError is not caught and fails the calling test.
  try {
    LitresNeeded(strength, people, level, readings, kLocales[0].settings);
  } catch (const RuntimeError& error) {
    return error.kind();
  }
  // An empty optional equals no RuntimeErrorKind, so a call that raises nothing fails the callers'
  // EXPECT_EQ.
  return std::nullopt;
}

TEST(LitresNeeded, GivesTheLitresForEachLevel) {
  for (const auto& locale : kLocales) {
    for (const testing::LitresCase& c : testing::kLitresCases) {
      SCOPED_TRACE(::testing::Message()
                   << locale.name << ": " << ::testing::PrintToString(std::u16string(c.strength))
                   << " / " << ::testing::PrintToString(std::u16string(c.people)));
      // Fresh for each case, so that G and K cannot come from the case before.
      Readings readings;
      const auto request = LitresNeeded(c.strength, c.people, c.level, readings, locale.settings);
      EXPECT_EQ(readings.G, c.g);
      EXPECT_EQ(readings.K, c.k);
      // ASSERT leaves the test here when there is no message, since the lines below dereference
      // the optional.
      ASSERT_TRUE(request.has_value());
      EXPECT_EQ(request->prompt, ResultPrompt(InLocale(c.number, locale.settings)));
      EXPECT_EQ(request->title, testing::kResultTitle);
      EXPECT_EQ(request->style, MessageStyle::Information);
    }
  }
}

TEST(LitresNeeded, GivesTheSameMessageForTheStartUpValuesEveryTime) {
  Readings readings;
  const auto first = LitresNeeded(u"40", u"2", kAmateur, readings, kLocales[1].settings);
  // Takes the readings the first call left, where that one started from the defaults. Equal
  // results show that old readings do not enter the calculation.
  const auto second = LitresNeeded(u"40", u"2", kAmateur, readings, kLocales[1].settings);
  ASSERT_TRUE(first.has_value());
  EXPECT_EQ(first->prompt, u"Необходимо 1 литр(а) указанного напитка.");
  EXPECT_EQ(first, second);
}

// The levels are near misses: empty, lower case, a blank after or before, another spelling, upper
// case. A match must therefore be exact, without trimming or case folding.
TEST(LitresNeeded, GivesNoMessageForAnUnknownLevelButKeepsTheNewReadings) {
  const char16_t* const levels[] = {u"",          u"любитель",  u"Любитель ",
                                    u" Любитель", u"Алкоголик", u"ЛЮБИТЕЛЬ"};
  for (const char16_t* level : levels) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(level)));
    // 5 differs from both 12 and 7, so a reading that was not stored would show.
    Readings readings{.G = 5, .K = 5};
    EXPECT_FALSE(LitresNeeded(u"12", u"7", level, readings, kLocales[0].settings).has_value());
    EXPECT_EQ(readings.G, 12);
    EXPECT_EQ(readings.K, 7);

    // Zero readings are no error while the level matches none.
    EXPECT_NO_THROW(
        EXPECT_FALSE(LitresNeeded(u"", u"0", level, readings, kLocales[0].settings).has_value()));
    // The empty strength reads as 0, replacing the 12 of the call above.
    EXPECT_EQ(readings.G, 0);
    EXPECT_EQ(readings.K, 0);
  }
}

// Both readings must be stored before the division is tried: G and K start as 7 and 8 and must
// hold the case's own values after the error.
TEST(LitresNeeded, RaisesDivisionByZeroForAZeroReadingWithTheNewReadingsStored) {
  for (const testing::ZeroReadingCase& c : testing::kZeroReadingCases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.strength)) + " / " +
                 ::testing::PrintToString(std::u16string(c.people)));
    Readings readings{.G = 7, .K = 8};
    EXPECT_EQ(ErrorOf(c.strength, c.people, kAmateur, readings), RuntimeErrorKind::DivisionByZero);
    EXPECT_EQ(readings.G, c.g);
    EXPECT_EQ(readings.K, c.k);
  }
}

// The strength is read and stored before the people, which is why a bad strength leaves K alone
// and a bad people reading still changes G. The value 2147483647.5 would fit if its fraction were
// simply dropped, yet it must raise Overflow.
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
    // The empty level matches none, so no litres are worked out and the error can come only from
    // the readings.
    EXPECT_EQ(ErrorOf(c.strength, c.people, u"", readings), RuntimeErrorKind::Overflow);
    EXPECT_EQ(readings.G, c.g);
    EXPECT_EQ(readings.K, c.k);
  }
}

TEST(LitresNeeded, StaysExactAtTheEdgesOfTheDomain) {
  Readings readings;
  // The largest strength with one person gives a tiny positive quotient, which must be written as
  // a plain 0.
  const auto smallest =
      LitresNeeded(u"2147483647", u"1", kBeginner, readings, kLocales[0].settings);
  ASSERT_TRUE(smallest.has_value());
  EXPECT_EQ(smallest->prompt, ResultPrompt(u"0"));
  // Two negative readings give a positive result: 2147483648 * 30 / 1 = 64424509440. That is
  // beyond 32 bits, so the calculation must not be done in the type of the readings.
  const auto largest =
      LitresNeeded(u"-1", u"-2147483648", kAlcoholic, readings, kLocales[0].settings);
  ASSERT_TRUE(largest.has_value());
  EXPECT_EQ(largest->prompt, ResultPrompt(u"64424509440"));
  const auto negativeTiny =
      LitresNeeded(u"-2147483648", u"1", kBeginner, readings, kLocales[0].settings);
  ASSERT_TRUE(negativeTiny.has_value());
  EXPECT_EQ(negativeTiny->prompt, ResultPrompt(u"0"));  // never "-0"
}

}  // namespace
}  // namespace drinkcalc
