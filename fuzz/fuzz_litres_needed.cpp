// SPDX-License-Identifier: MIT

// LitresNeeded gives nothing, or the result message with a number that reads
// back under the regional settings, or raises a RuntimeError. The first byte
// picks the separator and whether the level is one of the three or a text of
// the input; the rest holds the strength, people and level texts apart by NUL
// bytes.
#include <cmath>

#include "fuzz_input.h"
#include "rules/volume.h"
#include "runtime/numbers.h"

using namespace drinkcalc;

namespace {

constexpr std::u16string_view kPrefix = u"Необходимо ";
constexpr std::u16string_view kSuffix = u" литр(а) указанного напитка.";

void CheckRequest(const MessageRequest& request, const RegionalSettings& regional) {
  fuzzing::Require(request.style == MessageStyle::Information, "the information style");
  fuzzing::Require(request.title == u"Расчет завершен", "the title");
  const std::u16string_view prompt = request.prompt;
  fuzzing::Require(prompt.size() > kPrefix.size() + kSuffix.size() && prompt.starts_with(kPrefix) &&
                       prompt.ends_with(kSuffix),
                   "the prompt's fixed texts");
  const std::u16string_view number =
      prompt.substr(kPrefix.size(), prompt.size() - kPrefix.size() - kSuffix.size());
  const auto litres = TryReadLocaleNumber(number, regional);
  fuzzing::Require(litres.has_value() && std::isfinite(*litres), "the prompt holds a number");
  fuzzing::Require(std::fabs(*litres) <= 30.0 * 2147483648.0, "the volume stays in its range");
  fuzzing::Require(number != u"-0", "no negative zero");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const RegionalSettings& regional = fuzzing::SeparatorFrom(data[0]);
  const std::vector<std::u16string> texts = fuzzing::TextsFrom({data + 1, size - 1}, 3);
  const std::size_t levelChoice = (data[0] / 2) % (kLevels.size() + 1);
  const std::u16string_view level =
      levelChoice < kLevels.size() ? kLevels[levelChoice].name : std::u16string_view(texts[2]);

  Readings readings;
  try {
    const auto request = LitresNeeded(texts[0], texts[1], level, readings, regional);
    if (request) {
      CheckRequest(*request, regional);
      fuzzing::Require(readings.G != 0 && readings.K != 0, "a result needs nonzero readings");
    }
  } catch (const RuntimeError&) {
    return 0;  // a reading out of range or zero, which the window tells the user of
  } catch (...) {
    fuzzing::Require(false, "only RuntimeError leaves LitresNeeded");
  }
  return 0;
}
