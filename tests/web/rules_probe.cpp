// SPDX-License-Identifier: MIT

// What the rules make of texts, for comparing one build of them with another
// (natively against WebAssembly, check_rules_parity.sh).
//   drinkcalc_rules_probe generate COUNT   COUNT texts, one a line
//   drinkcalc_rules_probe apply            reads such lines; writes one a text
// A text is written as its UTF-16 code units in hexadecimal, blank-separated,
// so that blanks, line feeds and any character pass as they are. For each
// text, under the full-stop and the comma locale, apply writes the two
// readings (the bits of the doubles), both tips, and the calculation of that
// text as the strength with the next text as the people and one of the
// levels, the message or the error, with G and K.

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "rules/tips.h"
#include "rules/volume.h"
#include "runtime/numbers.h"
#include "web/utf8.h"

namespace drinkcalc {
namespace {

// The pieces texts are made of: what the readings look for, what stops them,
// and what they must refuse.
constexpr std::u16string_view kPieces[] = {
    u"0",  u"1",   u"2",   u"5",   u"9",   u"40",  u"89",   u"999", u".",  u",",
    u".5", u",5",  u"-",   u"+",   u" ",   u"\t",  u"\n",   u"\r",  u"e",  u"E",
    u"e-", u"E+",  u"a",   u"x",   u"0x",  u"inf", u"nan",  u"е",   u"٣",  u"½",
    u"😀",  u"Вод", u"300", u"308", u"309", u"324", u"1000", u"00",  u"  ", u"e9",
};

// Numbers on the edges that matter: the tips' bounds and the halves around
// them, ties of the rounding, the ends of the 32-bit range, the largest and
// the smallest doubles and beyond.
constexpr std::u16string_view kEdges[] = {
    u"2",
    u"2.0000001",
    u"6",
    u"9",
    u"11",
    u"89.5",
    u"998.5",
    u"999",
    u"0.25",
    u"2.5",
    u"3.5",
    u"113.75",
    u"2147483647",
    u"2147483647.5",
    u"-2147483648.5",
    u"1.7976931348623157e308",
    u"1.7976931348623159e308",
    u"2.2250738585072014e-308",
    u"4.9406564584124654e-324",
    u"2.4703282292062327e-324",
    u"2.4703282292062328e-324",
    u"1e-999",
    u"1e999",
    u"0.00001e-320",
};

class TextMaker {
 public:
  explicit TextMaker(std::uint32_t seed) : engine_(seed) {}

  std::u16string Next() {
    switch (Pick(4)) {
      case 0:
        return Pieces();
      case 1:
        return Numeral(Pick(2) == 0 ? Pick(25) + 1 : Pick(3) + 1, Pick(2) == 0);
      case 2:
        return Decorated(std::u16string(kEdges[Pick(std::size(kEdges))]));
      default:
        return Decorated(Numeral(Pick(20) + 1, Pick(3) == 0));
    }
  }

 private:
  // The standard fixes mt19937's numbers, not those of its distributions.
  std::size_t Pick(std::size_t count) { return engine_() % count; }

  std::u16string Digits(std::size_t count) {
    std::u16string digits;
    for (std::size_t i = 0; i < count; ++i) digits += static_cast<char16_t>(u'0' + Pick(10));
    return digits;
  }

  std::u16string Pieces() {
    std::u16string text;
    for (std::size_t count = Pick(7); count > 0; --count) text += kPieces[Pick(std::size(kPieces))];
    return text;
  }

  // The text with the piece given put in at a place picked, or not.
  std::u16string PutIn(const std::u16string& text, std::u16string_view piece) {
    if (Pick(2) == 0) return text;
    const std::size_t place = Pick(text.size() + 1);
    std::u16string made = text.substr(0, place);
    made += piece;
    made += std::u16string_view(text).substr(place);
    return made;
  }

  // Digits with a separator and an exponent now and then, from tiny to huge.
  std::u16string Numeral(std::size_t digits, bool exponent) {
    std::u16string text = PutIn(Digits(digits), Pick(2) == 0 ? u"." : u",");
    if (exponent) {
      text += Pick(2) == 0 ? u"e" : u"E";
      if (Pick(2) == 0) text += Pick(2) == 0 ? u"-" : u"+";
      for (const char c : std::to_string(Pick(340))) text += static_cast<char16_t>(c);
    }
    return text;
  }

  // A sign, blanks and other pieces around a number.
  std::u16string Decorated(const std::u16string& number) {
    std::u16string text = Pick(4) == 0 ? u" " : u"";
    if (Pick(3) == 0) text += Pick(2) == 0 ? u'-' : u'+';
    text += PutIn(number, kPieces[Pick(std::size(kPieces))]);
    if (Pick(4) == 0) text += Pick(2) == 0 ? u' ' : u'\t';
    return text;
  }

  std::mt19937 engine_;
};

std::string Units(std::u16string_view text) {
  std::string line;
  char unit[8];
  for (const char16_t c : text) {
    std::snprintf(unit, sizeof unit, line.empty() ? "%04x" : " %04x", static_cast<unsigned>(c));
    line += unit;
  }
  return line;
}

std::u16string FromUnits(const std::string& line) {
  std::u16string text;
  std::istringstream units(line);
  std::string unit;
  while (units >> unit) text += static_cast<char16_t>(std::strtoul(unit.c_str(), nullptr, 16));
  return text;
}

std::string Bits(double value) {
  char bits[20];
  std::snprintf(bits, sizeof bits, "%016llx",
                static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)));
  return bits;
}

std::string Reading(const std::optional<double>& value) { return value ? Bits(*value) : "none"; }

std::string Calculation(std::u16string_view strength, std::u16string_view people,
                        std::u16string_view level, const RegionalSettings& regional) {
  Readings readings;
  std::string outcome;
  try {
    const std::optional<MessageRequest> message =
        LitresNeeded(strength, people, level, readings, regional);
    outcome = message ? Utf8(message->prompt + u" / " + message->title) : "none";
  } catch (const RuntimeError& error) {
    outcome = error.what();
  }
  return outcome + " G=" + std::to_string(readings.G) + " K=" + std::to_string(readings.K);
}

int Generate(int count) {
  TextMaker maker(20'240'607);
  for (int i = 0; i < count; ++i) std::cout << Units(maker.Next()) << '\n';
  return 0;
}

int Apply() {
  std::vector<std::u16string> texts;
  for (std::string line; std::getline(std::cin, line);) texts.push_back(FromUnits(line));
  const RegionalSettings locales[] = {{.decimalSeparator = u"."}, {.decimalSeparator = u","}};
  const std::u16string_view levels[] = {kLevels[0].name, kLevels[1].name, kLevels[2].name, u""};
  for (std::size_t i = 0; i < texts.size(); ++i) {
    const std::u16string& text = texts[i];
    const std::u16string& next = texts[(i + 1) % texts.size()];
    std::cout << i << '\t' << Bits(ReadLeadingNumber(text));
    for (const RegionalSettings& regional : locales) {
      std::cout << '\t' << Reading(TryReadLocaleNumber(text, regional)) << '\t'
                << Utf8(StrengthTip(text, regional)) << '\t' << Utf8(CompanyTip(text, regional))
                << '\t' << Calculation(text, next, levels[i % std::size(levels)], regional);
    }
    std::cout << '\n';
  }
  return 0;
}

}  // namespace
}  // namespace drinkcalc

int main(int argc, char* argv[]) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  if (mode == "generate" && argc == 3) return drinkcalc::Generate(std::atoi(argv[2]));
  if (mode == "apply" && argc == 2) return drinkcalc::Apply();
  std::fputs("usage: drinkcalc_rules_probe generate COUNT | apply\n", stderr);
  return 2;
}
