// SPDX-License-Identifier: MIT

// The leading-number reading never fails, never gives NaN, and skips blanks
// wherever they stand: removing them changes nothing.
#include <bit>
#include <cmath>
#include <cstdint>

#include "fuzz_input.h"
#include "runtime/numbers.h"

using namespace drinkcalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::u16string text = fuzzing::TextFrom({data, size});
  std::u16string withoutBlanks;
  for (char16_t c : text) {
    if (c != u' ' && c != u'\t' && c != u'\n') withoutBlanks += c;
  }
  try {
    const double value = ReadLeadingNumber(text);
    const double same = ReadLeadingNumber(withoutBlanks);
    fuzzing::Require(!std::isnan(value), "the reading is a number");
    // Bit for bit, so that the sign of a zero counts too.
    fuzzing::Require(std::bit_cast<std::uint64_t>(value) == std::bit_cast<std::uint64_t>(same),
                     "blanks count for nothing");
  } catch (...) {
    fuzzing::Require(false, "the leading-number reading never fails");
  }
  return 0;
}
