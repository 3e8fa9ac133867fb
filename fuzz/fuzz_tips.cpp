// SPDX-License-Identifier: MIT

// Each tip is the empty caption or one of its table's captions, never raises,
// and depends only on the number read: the number's own written form gets the
// same tip. The captions are collected once by walking values across every
// row of the tables. The first byte picks the separator.
#include <set>

#include "fuzz_input.h"
#include "rules/tips.h"
#include "runtime/numbers.h"

using namespace drinkcalc;

namespace {

using Tip = std::u16string (*)(std::u16string_view, const RegionalSettings&);

std::set<std::u16string> CaptionsOf(Tip tip) {
  const RegionalSettings regional;
  std::set<std::u16string> captions{u""};
  for (int halves = -4; halves <= 2100; ++halves) {
    captions.insert(tip(FormatNumber(halves / 2.0, regional), regional));
  }
  return captions;
}

void Check(Tip tip, const std::set<std::u16string>& captions, const std::u16string& text,
           const RegionalSettings& regional) {
  try {
    const std::u16string caption = tip(text, regional);
    fuzzing::Require(captions.contains(caption), "a caption of the table");
    if (const auto value = TryReadLocaleNumber(text, regional)) {
      fuzzing::Require(tip(FormatNumber(*value, regional), regional) == caption,
                       "the tip depends on the number only");
    } else {
      fuzzing::Require(caption.empty(), "no number, no tip");
    }
  } catch (...) {
    fuzzing::Require(false, "a tip never raises");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::set<std::u16string> kStrengthCaptions = CaptionsOf(StrengthTip);
  static const std::set<std::u16string> kCompanyCaptions = CaptionsOf(CompanyTip);
  if (size == 0) return 0;
  const RegionalSettings& regional = fuzzing::SeparatorFrom(data[0]);
  const std::u16string text = fuzzing::TextFrom({data + 1, size - 1});
  Check(StrengthTip, kStrengthCaptions, text, regional);
  Check(CompanyTip, kCompanyCaptions, text, regional);
  return 0;
}
