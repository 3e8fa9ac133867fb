// SPDX-License-Identifier: MIT

#include "runtime/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "runtime/error.h"

namespace drinkcalc {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool IsExponentMark(char16_t c) { return c == u'e' || c == u'E'; }
bool IsLeadingBlank(char16_t c) { return c == u' ' || c == u'\t' || c == u'\n'; }
bool IsSurroundingBlank(char16_t c) { return c == u' ' || c == u'\t'; }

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

// A numeral in the form std::from_chars reads: [-]digits[.digits][e[-]digits],
// built from UTF-16 text one ASCII character at a time.
class Numeral {
 public:
  void Append(char16_t c) { text_ += static_cast<char>(c); }
  std::size_t Size() const { return text_.size(); }
  void Truncate(std::size_t size) { text_.resize(size); }

  // The nearest double; beyond the range of doubles, infinity or zero.
  double Value() const {
    if (const auto whole = ShortWholeNumber()) return *whole;
    double value = 0.0;
    const auto [end, error] = std::from_chars(text_.data(), text_.data() + text_.size(), value);
    if (error == std::errc::result_out_of_range) {
      const double sign = text_.starts_with('-') ? -1.0 : 1.0;
      const bool huge = OrderOfMagnitude(text_) >= 0;
      return sign * (huge ? std::numeric_limits<double>::infinity() : 0.0);
    }
    return value;
  }

 private:
  // Whole numbers of up to 15 digits, what the boxes hold, are exact in a
  // double: no need for the general conversion.
  std::optional<double> ShortWholeNumber() const {
    const bool negative = text_.starts_with('-');
    const std::string_view digits = std::string_view(text_).substr(negative ? 1 : 0);
    if (digits.empty() || digits.size() > 15) return std::nullopt;
    std::int64_t whole = 0;
    for (const char c : digits) {
      if (c < '0' || c > '9') return std::nullopt;
      whole = whole * 10 + (c - '0');
    }
    return negative ? -static_cast<double>(whole) : static_cast<double>(whole);
  }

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

// Halves go to the even neighbour; works on the magnitude, where
// value - floor(value) is exact.
double NearestWholeHalfEven(double value) {
  const double magnitude = std::fabs(value);
  double whole = std::floor(magnitude);
  const double rest = magnitude - whole;
  if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0.0)) whole += 1.0;
  return std::copysign(whole, value);
}

// The shortest fixed notation of the value, which reads back to it. Values
// that are a whole number of tenths, such as rounded volumes, are written from
// that whole number: below 2^49 no shorter text reads back to them, and this
// is several times quicker than the general conversion.
char* WriteWholeTenths(double value, char* out) {
  const double tenths = std::round(value * 10.0);
  if (std::fabs(value) < 0x1p49 && tenths / 10.0 == value) {
    auto whole = static_cast<std::int64_t>(tenths);
    if (whole < 0) {
      *out++ = '-';
      whole = -whole;
    }
    out = std::to_chars(out, out + 20, whole / 10).ptr;
    if (whole % 10 != 0) {
      *out++ = '.';
      *out++ = static_cast<char>('0' + whole % 10);
    }
    return out;
  }
  return std::to_chars(out, out + 400, value, std::chars_format::fixed).ptr;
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

double ReadLocaleNumber(std::u16string_view text, const RegionalSettings& regional) {
  if (const auto value = TryReadLocaleNumber(text, regional)) return *value;
  throw RuntimeError(RuntimeErrorKind::TypeMismatch);
}

std::int32_t ToWholeNumber(double value) {
  const double whole = NearestWholeHalfEven(value);
  constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
  constexpr double kHighest = std::numeric_limits<std::int32_t>::max();
  // Written so that NaN fails the test too.
  if (!(whole >= kLowest && whole <= kHighest)) {
    throw RuntimeError(RuntimeErrorKind::Overflow);
  }
  return static_cast<std::int32_t>(whole);
}

double RoundToOneDecimal(double value) {
  // From 2^49 up the spacing of doubles is at least 1/8, so the one-decimal
  // number nearest to a value (at most 1/20 away) has the value itself as its
  // nearest double. This also passes infinity and NaN through.
  if (!(std::fabs(value) < 0x1p49)) return value;

  // value = mantissa / 2^shift exactly, with a 53-bit mantissa; ten times the
  // mantissa fits 64 bits, so the nearest whole number of tenths is found by
  // integer arithmetic, without the rounding error of value * 10.
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent);
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
  const int shift = 53 - exponent;                    // at least 4 below 2^49
  if (shift >= 58) return std::copysign(0.0, value);  // below 1/20

  const std::uint64_t scaled = mantissa * 10;
  std::uint64_t tenths = scaled >> shift;
  const std::uint64_t rest = scaled - (tenths << shift);
  const std::uint64_t half = std::uint64_t{1} << (shift - 1);
  if (rest > half || (rest == half && tenths % 2 != 0)) ++tenths;
  // Below 2^53 tenths is exact as a double, and one division rounds once.
  return std::copysign(static_cast<double>(tenths) / 10.0, value);
}

std::u16string FormatNumber(double value, const RegionalSettings& regional) {
  std::u16string text;
  AppendNumber(text, value, regional);
  return text;
}

void AppendNumber(std::u16string& text, double value, const RegionalSettings& regional) {
  if (value == 0.0) {
    text += u'0';
    return;
  }
  // Room for the longest fixed-notation double, about 310 digits.
  std::array<char, 400> digits{};
  char* const end = WriteWholeTenths(value, digits.data());
  text.reserve(text.size() + static_cast<std::size_t>(end - digits.data()) +
               regional.decimalSeparator.size());
  for (const char* c = digits.data(); c != end; ++c) {
    if (*c == '.') {
      text += regional.decimalSeparator;
    } else {
      text += static_cast<char16_t>(*c);
    }
  }
}

}  // namespace drinkcalc
