// SPDX-License-Identifier: MIT

#include "rules/tips.h"

#include <gtest/gtest.h>

#include <span>

#include "cases.h"
#include "locales.h"

namespace drinkcalc {
namespace {

using testing::InLocale;
using testing::kLocales;
using testing::kNoNumbers;
using testing::TipCase;

// Runs the shared tip cases against both tip functions under each locale. Each test hands its
// function and its table to ExpectCaptions, which rewrites a text for the locale with InLocale and
// passes it to the tip along with the same locale's settings.
template <typename Tip>
void ExpectCaptions(Tip tip, std::span<const TipCase> cases) {
  for (const auto& locale : kLocales) {
    for (const TipCase& c : cases) {
      const std::u16string text = InLocale(c.text, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      EXPECT_EQ(tip(text, locale.settings), c.caption);
    }
    // These patterns must give an empty caption from either tip, so they are checked here and not
    // listed in the tables.
    for (const char16_t* pattern : kNoNumbers) {
      const std::u16string text = InLocale(pattern, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      EXPECT_EQ(tip(text, locale.settings), u"");
    }
  }
}

TEST(StrengthTip, NamesTheDrinkOfTheFirstBoundNotExceeded) {
  ExpectCaptions(StrengthTip, testing::kStrengthTipCases);
}

TEST(CompanyTip, NamesTheGatheringOfTheFirstRowThatHolds) {
  ExpectCaptions(CompanyTip, testing::kCompanyTipCases);
}

}  // namespace
}  // namespace drinkcalc
