// SPDX-License-Identifier: MIT

#include "runtime/numbers.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "locales.h"
#include "runtime/error.h"

namespace drinkcalc {
namespace {

using testing::InLocale;
using testing::kLocales;

// Checks how text becomes doubles, how doubles are rounded, and how they become text again. Tables
// of hand-picked cases pin down the edges, while seeded random doubles are compared with printf
// and to_chars as independent references. Tests that depend on the decimal separator run once per
// entry of kLocales, with InLocale rewriting their patterns first. Doubles are compared through
// ExpectSameDouble, so a lost minus sign on zero fails too.
constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// EXPECT_EQ on doubles is exact, but tells 0.0 from -0.0 only through signbit.
void ExpectSameDouble(double actual, double expected) {
  // Infinities of the same sign compare equal here, but NaN never equals itself, so NaN cannot be
  // passed as an expected value.
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

// Blanks are skipped even between digits, so " 4 0" reads as 40, and an exponent without digits is
// dropped, so "1e+" reads as 1. No settings are passed: the point is the separator and "2,5" stops
// at 2.
TEST(ReadLeadingNumber, ReadsTheNumberTheTextBeginsWith) {
  struct Case {
    const char16_t* text;
    double expected;
  };
  // Range must be judged on digits and exponent together: "0.001e311" is 1e308 and fits although
  // its exponent alone is too large, while "1000e306" is 1e309 and becomes infinity. At the other
  // end "0.00001e-320" is 1e-325, which rounds to zero.
  const Case cases[] = {
      {u"40", 40},
      {u"", 0},
      {u" 4 0", 40},
      {u"\t-\n5", -5},
      {u"+7", 7},
      {u"-0", -0.0},
      {u"2.5", 2.5},
      {u"2,5", 2},
      {u".5", 0.5},
      {u"5.", 5},
      {u"1.2.3", 1.2},
      {u".", 0},
      {u"-", 0},
      {u"--5", 0},
      {u"abc", 0},
      {u"12abc", 12},
      {u"1e2", 100},
      {u"1E-2", 0.01},
      {u"1 e +2", 100},
      {u"1e", 1},
      {u"1e+", 1},
      {u"1e2e3", 100},
      {u".e5", 0},
      {u"0x1", 0},
      {u"inf", 0},
      {u"nan", 0},
      {u"\u0663", 0},  // an Arabic-Indic three is not a digit here
      {u"\r5", 0},     // only space, tab and line feed are blanks
      {u"99999999999", 99999999999.0},
      {u"0000000000000000000000000000000000001", 1},
      {u"0.1", 0.1},
      {u"100e306", 1e308},
      {u"0.001e311", 1e308},
      {u"1e999", kInfinity},
      {u"-1e999", -kInfinity},
      {u"1000e306", kInfinity},
      {u"1e99999999999999999999", kInfinity},
      {u"1e-999", 0},
      {u"-1e-999", -0.0},
      {u"0.00001e-320", 0},
      {u"4e-320", 4e-320},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::u16string(c.text)));
    ExpectSameDouble(ReadLeadingNumber(c.text), c.expected);
  }
}

// Spaces and tabs are accepted around the number. A value too small for a double still counts as a
// number: "1e-999" gives 0.
TEST(TryReadLocaleNumber, ReadsTheWholeTextByTheRegionalSeparator) {
  struct Case {
    const char16_t* text;  // '.' is the regional separator, ',' the other one
    double expected;
  };
  const Case cases[] = {
      {u"40", 40},    {u" 2.5\t", 2.5}, {u"-3", -3},       {u"+3", 3},     {u".5", 0.5},
      {u"5.", 5},     {u"1e2", 100},    {u"1.5E-1", 0.15}, {u"02", 2},     {u"-0", -0.0},
      {u"1e-999", 0}, {u"0.1", 0.1},    {u"998.5", 998.5}, {u"1e+2", 100},
  };
  for (const auto& locale : kLocales) {
    for (const Case& c : cases) {
      const std::u16string text = InLocale(c.text, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      const std::optional<double> value = TryReadLocaleNumber(text, locale.settings);
      // This has to be an ASSERT, because the next line dereferences the optional.
      ASSERT_TRUE(value.has_value());
      ExpectSameDouble(*value, c.expected);
    }
  }
}

// Stricter than ReadLeadingNumber: inner blanks, line feeds and trailing letters refuse the whole
// text, and "1e999" gives nothing instead of infinity. Under the comma locale "2,5" turns into
// "2.5", so the foreign separator is refused both ways.
TEST(TryReadLocaleNumber, GivesNothingForTextThatIsNoNumber) {
  const char16_t* const texts[] = {
      u"",   u" ",  u"\t",  u"2,5",  u"1,000", u"1.000.5", u"1 0",   u"4 0",    u"\n5",    u"5\n",
      u".",  u"-.", u"-",   u"--5",  u"+-5",   u"1e",      u"1e+",   u"1 e2",   u"1e2.5",  u"e2",
      u"5a", u"a5", u"inf", u"-inf", u"nan",   u"0x1",     u"1e999", u"-1e999", u"\u0663",
  };
  for (const auto& locale : kLocales) {
    for (const char16_t* pattern : texts) {
      const std::u16string text = InLocale(pattern, locale.settings);
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << ::testing::PrintToString(text));
      EXPECT_FALSE(TryReadLocaleNumber(text, locale.settings).has_value());
    }
  }
}

TEST(ToWholeNumber, RoundsToTheNearestWithHalvesToEven) {
  struct Case {
    double value;
    std::int32_t expected;
  };
  // 0.49999999999999994 catches rounding done by adding 0.5 and taking the floor, since that sum
  // is already 1.0 as a double. -2147483648.5 is a tie whose even neighbour is the lowest 32-bit
  // value, so it stays in range.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {0.5, 0},
      {1.5, 2},
      {-2.5, -2},
      {-3.5, -4},
      {-0.4, 0},
      {2.4999999999999996, 2},
      {0.49999999999999994, 0},
      {-0.49999999999999994, 0},
      {2147483647.0, 2147483647},
      {2147483646.5, 2147483646},
      {2147483647.4, 2147483647},
      {-2147483648.0, -2147483648},
      {-2147483648.5, -2147483648},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(ToWholeNumber(c.value), c.expected);
  }
}

TEST(ToWholeNumber, RaisesOverflowOutsideThe32BitRange) {
  // The range applies after rounding: 2147483647.5 is a tie that goes to the even 2147483648, one
  // past the maximum, whereas 2147483647.4 in the test above still fits.
  const double values[] = {2147483647.5,  2147483648.0, -2147483648.6, -2147483649.0,
                           99999999999.0, kInfinity,    -kInfinity,    kNaN};
  for (double value : values) {
    SCOPED_TRACE(value);
    try {
      ToWholeNumber(value);
      // Reached only if the call returned normally; without it a missing exception would pass
      // unnoticed.
      ADD_FAILURE() << "no error raised";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.kind(), RuntimeErrorKind::Overflow);
    }
  }
}

TEST(RoundToOneDecimal, IsExactOnTheValueTheDoubleHolds) {
  struct Case {
    double value;
    double expected;
  };
  // Near 2^48 doubles are 1/16 apart, so a result ending in .1 is stored as .125 and differs from
  // the input's .0625. Near 2^49 they are 1/8 apart, so .125 rounds to .1 and is stored as .125
  // again.
  const Case cases[] = {
      {0.25, 0.2},  // exactly halfway: to the even digit
      {5.25, 5.2},
      {0.75, 0.8},
      {-0.25, -0.2},
      {0.15, 0.1},  // the double lies just below 0.15, though 0.15 * 10 gives 1.5
      {0.35, 0.3},  // just below
      {0.45, 0.5},  // just above
      {0.05, 0.1},  // just above
      {std::nextafter(113.75, 0.0), 113.7},
      {113.75, 113.8},
      {11.666666666666666, 11.7},
      {1.0, 1.0},
      {-8.0, -8.0},
      {29970.0, 29970.0},
      {-0.04, -0.0},
      {0.04, 0.0},
      {5e-324, 0.0},
      {281474976710656.0625, 281474976710656.1},  // 2^48 + 1/16
      {562949953421312.125, 562949953421312.1},   // 2^49 + 1/8
      {1e300, 1e300},
      {kInfinity, kInfinity},
      {-kInfinity, -kInfinity},
  };
  for (const Case& c : cases) {
    // Hexfloat shows every bit, which tells 113.75 from its neighbour just below; the default
    // precision would print both alike.
    SCOPED_TRACE(::testing::Message() << std::hexfloat << c.value);
    ExpectSameDouble(RoundToOneDecimal(c.value), c.expected);
  }
}

// printf rounds the exact value of a double to the precision asked, halfway
// to even, in glibc and in musl alike; strtod gives the nearest double back.
double RoundedAsPrintfDoes(double value) {
  // The largest double has 309 digits before the point; with sign, point, one decimal and
  // terminator that is 313 characters, so nothing is cut off.
  char text[400];
  std::snprintf(text, sizeof text, "%.1f", value);
  return std::strtod(text, nullptr);
}

TEST(RoundToOneDecimal, AgreesWithPrintfOnTiesNearTiesAndRandomDoubles) {
  std::vector<double> values;
  // Each tie x.x5 that a double holds or misses, and its neighbours.
  for (int i = 0; i < 20000; ++i) {
    // For i = 2 this is 0.25, a true tie; for i = 1 it is 0.15, which no double holds exactly.
    const double tie = (i + 0.5) / 10;
    values.insert(values.end(), {tie, std::nextafter(tie, 0.0), std::nextafter(tie, 1e9), -tie});
  }
  // Every scale from the subnormals to past 2^53, each with random bits.
  std::mt19937_64 bits(20240607);
  for (int exponent = -1074; exponent <= 60; ++exponent) {
    for (int i = 0; i < 30; ++i) {
      // The shift leaves 52 random bits and the divisor is 2^52, so the mantissa lies in [1, 2)
      // and ldexp alone sets the scale.
      const double mantissa = 1.0 + static_cast<double>(bits() >> 12) / 4503599627370496.0;
      values.push_back(std::ldexp(mantissa, exponent));
    }
  }
  for (int i = 0; i < 20000; ++i) values.push_back(std::bit_cast<double>(bits()));
  for (const double value : values) {
    // Random bit patterns include infinities and NaN; a NaN would fail the comparison whatever the
    // function returned.
    if (!std::isfinite(value)) continue;
    SCOPED_TRACE(::testing::Message() << std::hexfloat << value);
    ExpectSameDouble(RoundToOneDecimal(value), RoundedAsPrintfDoes(value));
  }
}

// Below 2^53 the fewest digits are those that to_chars writes in fixed
// notation.
TEST(FormatNumber, WritesWhatToCharsWritesInFixedNotationBelow2To53) {
  std::mt19937_64 bits(20240607);
  // With a mantissa below 2 and an exponent of at most 52, each value stays under 2^53. Above
  // that, fixed to_chars may write the exact digits, as for 1e23 in the table below, and the two
  // would differ.
  for (int exponent = -1074; exponent < 53; ++exponent) {
    for (int i = 0; i < 20; ++i) {
      const double mantissa = 1.0 + static_cast<double>(bits() >> 12) / 4503599627370496.0;
      const double value = (i % 2 == 0 ? 1 : -1) * std::ldexp(mantissa, exponent);
      char fixed[400];
      const char* end =
          std::to_chars(fixed, fixed + sizeof fixed, value, std::chars_format::fixed).ptr;
      // to_chars writes no terminator, so the string is built from the range up to end. The cast
      // gives both iterators the same type, which the constructor needs.
      const std::u16string expected(static_cast<const char*>(fixed), end);
      SCOPED_TRACE(::testing::Message() << std::hexfloat << value);
      for (const auto& locale : kLocales) {
        EXPECT_EQ(FormatNumber(value, locale.settings), InLocale(expected, locale.settings));
      }
    }
  }
}

TEST(FormatNumber, WritesTheShortestDecimalWithTheRegionalSeparator) {
  struct Case {
    double value;
    const char16_t* expected;  // '.' is the regional separator
  };
  // Negative zero loses its sign in text, and neither very large nor very small values switch to
  // exponent notation: -1.5e-7 is written out with all its zeros.
  const Case cases[] = {
      {1, u"1"},
      {0.5, u"0.5"},
      {-8, u"-8"},
      {113.7, u"113.7"},
      {29970, u"29970"},
      {302.7, u"302.7"},
      {-0.5, u"-0.5"},
      {0.0, u"0"},
      {-0.0, u"0"},
      {1234567.5, u"1234567.5"},
      {1e20, u"100000000000000000000"},
      {1e23, u"100000000000000000000000"},  // the fewest digits, not 99999999999999991611392
      {-1.5e-7, u"-0.00000015"},
  };
  for (const auto& locale : kLocales) {
    for (const Case& c : cases) {
      SCOPED_TRACE(::testing::Message() << locale.name << ": " << c.value);
      EXPECT_EQ(FormatNumber(c.value, locale.settings), InLocale(c.expected, locale.settings));
    }
  }
}

}  // namespace
}  // namespace drinkcalc
