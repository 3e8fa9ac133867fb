// SPDX-License-Identifier: MIT

// The locale reading never raises, and gives either no number or a finite
// one, which its own written form reads back to. The first byte picks the
// regional separator.
#include <cmath>

#include "fuzz_input.h"
#include "runtime/numbers.h"

using namespace drinkcalc;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const RegionalSettings& regional = fuzzing::SeparatorFrom(data[0]);
  const std::u16string text = fuzzing::TextFrom({data + 1, size - 1});

  std::optional<double> value;
  try {
    value = TryReadLocaleNumber(text, regional);
  } catch (...) {
    fuzzing::Require(false, "TryReadLocaleNumber never raises");
  }
  if (value) {
    fuzzing::Require(std::isfinite(*value), "a number read is finite");
    const auto again = TryReadLocaleNumber(FormatNumber(*value, regional), regional);
    fuzzing::Require(again && *again == *value, "the written number reads back");
  }
  return 0;
}
