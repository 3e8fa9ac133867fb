// SPDX-License-Identifier: MIT

#include "runtime/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <version>

#if defined(__cpp_lib_to_chars)
#include <system_error>
#else
#include <clocale>
#include <cstdlib>
#endif

#include "runtime/error.h"

namespace drinkcalc {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsExponentMark(char16_t c) { return c == u'e' || c == u'E'; }
bool IsLeadingBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsSurroundingBlank(char16_t c) { return c == u' ' || c == u'\t'; }

#if defined(__cpp_lib_to_chars)

// Decimal order of the numeral's first significant digit plus its exponent:
// 0 from 1 up to 10, negative below 1. Only its sign is used, so the exponent
// saturates instead of overflowing.
long OrderOfMagnitude(std::string_view numeral) {
  constexpr long kSaturation = 1'000'000;
  if (numeral.starts_with('-')) numeral.remove_prefix(1);
  const std::size_t mark = std::min(numeral.find('e'), numeral.size());
  const std::string_view mantissa = numeral.substr(0, mark);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return 0;
  long order =
      first < point ? static_cast<long>(point - first) - 1 : -static_cast<long>(first - point);
  long exponent = 0;
  const bool negative = numeral.substr(mark).starts_with("e-");
  for (std::size_t i = mark; i < numeral.size(); ++i) {
    const char c = numeral[i];
    if (c >= '0' && c <= '9' && exponent < kSaturation) exponent = exponent * 10 + (c - '0');
  }
  return order + (negative ? -exponent : exponent);
}

// The double nearest to a numeral [-]digits[.digits][e[-]digits]; beyond the
// range of doubles, infinity or zero.
double NearestDouble(std::string_view numeral) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(numeral.data(), numeral.data() + numeral.size(), value);
  if (error == std::errc::result_out_of_range) {
    const double sign = numeral.starts_with('-') ? -1.0 : 1.0;
    const bool huge = OrderOfMagnitude(numeral) >= 0;
    return sign * (huge ? std::numeric_limits<double>::infinity() : 0.0);
  }
  return value;
}

#else

// The same where the standard library has no floating-point from_chars
// (libc++ before 20, as emscripten's is): the C library's strtod, which glibc
// and musl round correctly, to infinity or zero beyond the range too. It
// reads the decimal separator of the C locale, which a program may have set
// to the user's.
double NearestDouble(std::string_view numeral) {
  std::string text(numeral);
  if (const std::size_t point = text.find('.'); point != std::string::npos) {
    text.replace(point, 1, std::localeconv()->decimal_point);
  }
  return std::strtod(text.c_str(), nullptr);
}

#endif

// A numeral in the form std::from_chars reads: [-]digits[.digits][e[-]digits],
// built from UTF-16 text one ASCII character at a time.
class Numeral {
 public:
  void Append(char16_t c) { text_ += static_cast<char>(c); }
  std::size_t Size() const { return text_.size(); }
  void Truncate(std::size_t size) { text_.resize(size); }

  // The nearest double; beyond the range of doubles, infinity or zero.
  double Value() const { return NearestDouble(text_); }

 private:
  std::string text_;
};

enum class Exponent { Absent, Taken, Incomplete };

// Walks a text; in blank-skipping mode every blank is passed over as though
// it were not there.
class Cursor {
 public:
  Cursor(std::u16string_view text, bool skipBlanks) : text_(text), skipBlanks_(skipBlanks) {
    PassBlanks();
  }

  bool AtEnd() const { return position_ == text_.size(); }
  char16_t Peek() const { return AtEnd() ? u'\0' : text_[position_]; }

  void Advance(std::size_t count = 1) {
    position_ += count;
    PassBlanks();
  }

  bool Skip(std::u16string_view expected) {
    if (expected.empty() || !text_.substr(position_).starts_with(expected)) return false;
    Advance(expected.size());
    return true;
  }

  void TakeSign(Numeral& numeral) {
    const char16_t sign = Peek();
    if (sign != u'-' && sign != u'+') return;
    if (sign == u'-') numeral.Append(u'-');
    Advance();
  }

  std::size_t TakeDigits(Numeral& numeral) {
    std::size_t count = 0;
    for (; IsDigit(Peek()); ++count) {
      numeral.Append(Peek());
      Advance();
    }
    return count;
  }

  // An exponent mark not followed by a digit is left unread.
  Exponent TakeExponent(Numeral& numeral) {
    if (!IsExponentMark(Peek())) return Exponent::Absent;
    const std::size_t markPosition = position_;
    const std::size_t numeralSize = numeral.Size();
    numeral.Append(u'e');
    Advance();
    TakeSign(numeral);
    if (TakeDigits(numeral) > 0) return Exponent::Taken;
    position_ = markPosition;
    numeral.Truncate(numeralSize);
    return Exponent::Incomplete;
  }

 private:
  void PassBlanks() {
    while (skipBlanks_ && !AtEnd() && IsLeadingBlank(text_[position_])) ++position_;
  }

  std::u16string_view text_;
  bool skipBlanks_;
  std::size_t position_ = 0;
};

std::u16string_view TrimSurroundingBlanks(std::u16string_view text) {
  while (!text.empty() && IsSurroundingBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSurroundingBlank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

double ReadLeadingNumber(std::u16string_view text) {
  Cursor in(text, /*skipBlanks=*/true);
  Numeral numeral;
  in.TakeSign(numeral);
  std::size_t digits = in.TakeDigits(numeral);
  if (in.Peek() == u'.') {
    in.Advance();
    numeral.Append(u'.');
    digits += in.TakeDigits(numeral);
  }
  if (digits == 0) return 0.0;
  in.TakeExponent(numeral);
  return numeral.Value();
}

std::optional<double> TryReadLocaleNumber(std::u16string_view text,
                                          const RegionalSettings& regional) {
  Cursor in(TrimSurroundingBlanks(text), /*skipBlanks=*/false);
  Numeral numeral;
  in.TakeSign(numeral);
  std::size_t digits = in.TakeDigits(numeral);
  if (in.Skip(regional.decimalSeparator)) {
    numeral.Append(u'.');
    digits += in.TakeDigits(numeral);
  }
  if (digits == 0) return std::nullopt;
  if (in.TakeExponent(numeral) == Exponent::Incomplete) return std::nullopt;
  if (!in.AtEnd()) return std::nullopt;
  const double value = numeral.Value();
  if (std::isinf(value)) return std::nullopt;
  return value;
}

std::int32_t ToWholeNumber(double value) {
  // Under the default rounding mode, which the program never changes, halves
  // go to the even whole number.
  const double whole = std::nearbyint(value);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  if (std::isnan(whole) || whole < kLowest || whole > kHighest) {
    throw RuntimeError(RuntimeErrorKind::Overflow);
  }
  return static_cast<std::int32_t>(whole);
}

double RoundToOneDecimal(double value) {
  // Exactly, on the value the double holds: std::nearbyint(value * 10) / 10
  // would round twice, as the product moves 0.15, held just below, onto the
  // tie 1.5. A finite double is a whole mantissa times a power of two; from
  // 2^52 up it is whole itself, below it ten times its value is the mantissa
  // times ten (under 2^57) over a power of two, whose quotient is rounded
  // halfway to even by the remainder. (to_chars with a precision would do it
  // too, but carries 100 KB of tables into the web edition.)
  constexpr int kMantissaBits = std::numeric_limits<double>::digits;
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  const int shift = kMantissaBits - exponent;
  if (!std::isfinite(value) || shift <= 0) return value;
  if (shift > kMantissaBits + 4) return std::copysign(0.0, value);  // below 0.05
  const auto tenfold = static_cast<std::uint64_t>(std::ldexp(fraction, kMantissaBits)) * 10;
  std::uint64_t tenths = tenfold >> shift;
  const std::uint64_t remainder = tenfold & ((std::uint64_t{1} << shift) - 1);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (remainder > half || (remainder == half && tenths % 2 == 1)) ++tenths;
  // A quotient of two exact doubles is the nearest double; past 2^53 tenths,
  // where a double is a multiple of 1/8 or more, the tenth added to the whole
  // part is never near a tie.
  constexpr std::uint64_t kExact = std::uint64_t{1} << kMantissaBits;
  const std::uint64_t whole = tenths / 10;
  const double tenth = static_cast<double>(tenths % 10) / 10;
  const double rounded =
      tenths < kExact ? static_cast<double>(tenths) / 10 : static_cast<double>(whole) + tenth;
  return std::copysign(rounded, value);
}

std::u16string FormatNumber(double value, const RegionalSettings& regional) {
  // to_chars would write negative zero as "-0".
  if (value == 0.0) return u"0";
  // The fewest digits that give the value back, as to_chars writes them in
  // scientific notation, [-]d[.ddd]e(+|-)xx, then written out in full. (In
  // fixed notation to_chars writes the same below 2^53, but whole numbers above
  // it digit for digit, with 100 KB of tables in the web edition for them.)
  std::array<char, 32> scientific{};
  const char* const end = std::to_chars(scientific.data(), scientific.data() + scientific.size(),
                                        value, std::chars_format::scientific)
                              .ptr;
  std::string_view numeral(scientific.data(), end);
  std::u16string text;
  const auto append = [&text](std::string_view ascii) {
    for (const char c : ascii) text += static_cast<char16_t>(c);
  };
  if (numeral.starts_with('-')) {
    text += u'-';
    numeral.remove_prefix(1);
  }
  const std::size_t mark = numeral.find('e');
  if (mark == std::string_view::npos) {  // infinity or NaN
    append(numeral);
    return text;
  }
  std::string digits(numeral.substr(0, mark));
  std::erase(digits, '.');
  std::string_view power = numeral.substr(mark + 1);
  if (power.starts_with('+')) power.remove_prefix(1);
  int exponent = 0;
  std::from_chars(power.data(), power.data() + power.size(), exponent);
  // The decimal separator stands after this many of the digits.
  const long point = exponent + 1L;
  const auto count = static_cast<long>(digits.size());
  if (point <= 0) {
    text += u'0';
    text += regional.decimalSeparator;
    text.append(static_cast<std::size_t>(-point), u'0');
    append(digits);
  } else if (point >= count) {
    append(digits);
    text.append(static_cast<std::size_t>(point - count), u'0');
  } else {
    append(std::string_view(digits).substr(0, static_cast<std::size_t>(point)));
    text += regional.decimalSeparator;
    append(std::string_view(digits).substr(static_cast<std::size_t>(point)));
  }
  return text;
}

}  // namespace drinkcalc
