// SPDX-License-Identifier: MIT

#include "runtime/text.h"

#include <gtest/gtest.h>

namespace drinkcalc {
namespace {

// Checks that Join concatenates in order, that empty parts add nothing and that no parts give
// empty text.
TEST(Join, PutsThePartsLeftToRight) {
  EXPECT_EQ(Join({u"Необходимо ", u"", u"1,5", kLineBreak, u"."}), u"Необходимо 1,5\r\n.");
  EXPECT_EQ(Join({}), u"");
}

}  // namespace
}  // namespace drinkcalc
