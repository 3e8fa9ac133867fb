// SPDX-License-Identifier: MIT

// Each rule on the edge-case texts, beside one std::from_chars and one
// std::to_chars of comparable numbers for scale. The rules run once per key
// release, so no time is a goal.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string>

#include "rules/tips.h"
#include "rules/volume.h"

namespace {

using drinkcalc::RegionalSettings;

// Times the volume rule and both tip rules by walking fixed tables of twelve entries, one entry
// per iteration, so a reported time is a mean over the whole mix. The BENCHMARK lines register
// their functions during static initialization, and the main at the end runs what is registered.
// The rules share this comma setting, which lets "2,5" be read as a number with a fraction.
const RegionalSettings kComma{.decimalSeparator = u","};

struct Calculation {
  std::u16string_view strength;
  std::u16string_view people;
  std::u16string_view level;
};

// Each row has a known level and nonzero readings, so none returns early without a message or
// throws, and the full path through rounding and formatting is timed. For "12", "7" and the factor
// 20 that is 20 / (12 / 7) = 11.67, shown as 11.7.
constexpr std::array<Calculation, 12> kCalculations{{
    {u"40", u"2", u"Любитель"},
    {u"40", u"2", u"Начинающий"},
    {u"40", u"3", u"Любитель"},
    {u"12", u"7", u"Любитель"},
    {u"45", u"4", u"Любитель"},
    {u"1", u"999", u"Алкаголик"},
    {u"99", u"999", u"Алкаголик"},
    {u"-5", u"2", u"Любитель"},
    {u"40", u"1", u"Начинающий"},
    {u"40", u"7", u"Алкаголик"},
    {u"40", u"2.5", u"Любитель"},
    {u"8", u"91", u"Начинающий"},
}};

constexpr std::array<std::u16string_view, 12> kStrengths{u"",   u"2",  u"2,5", u"9",  u"21", u"40",
                                                         u"46", u"89", u"90",  u"-5", u"02", u"ab"};
// "1" stops at the first row, "1,5" misses the Equals rows and lands on Below 10, and "999" fails
// all twelve rows and takes the fallback.
constexpr std::array<std::u16string_view, 12> kPeople{u"",   u"1",   u"4",   u"1,5", u"10",  u"50",
                                                      u"99", u"100", u"499", u"998", u"999", u"-3"};

// Comparable numbers: the texts of the calculations in, results out.
constexpr std::array<std::string_view, 12> kNumberTexts{"40",  "2",  "3",  "12", "7",   "45",
                                                        "999", "99", "-5", "1",  "2.5", "91"};
constexpr std::array<double, 12> kResults{1,     0.5, 1.5, 11.7, 1.8,   29970,
                                          302.7, -8,  0.2, 5.2,  113.7, 60};

void Baseline(benchmark::State& state) {
  std::size_t i = 0;
  std::array<char, 32> out{};
  for (auto _ : state) {
    const std::string_view text = kNumberTexts[i % kNumberTexts.size()];
    double value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    benchmark::DoNotOptimize(value);
    auto end = std::to_chars(out.data(), out.data() + out.size(), kResults[i % kResults.size()]);
    benchmark::DoNotOptimize(end.ptr);
    // Makes the compiler assume the buffer is read, so the digits are really written.
    benchmark::ClobberMemory();
    ++i;
  }
}
BENCHMARK(Baseline);

void LitresNeeded(benchmark::State& state) {
  std::size_t i = 0;
  // Nothing carries over between iterations: LitresNeeded assigns G and K before it reads them.
  drinkcalc::Readings readings;
  for (auto _ : state) {
    const Calculation& c = kCalculations[i++ % kCalculations.size()];
    auto request = drinkcalc::LitresNeeded(c.strength, c.people, c.level, readings, kComma);
    benchmark::DoNotOptimize(request);
  }
}
BENCHMARK(LitresNeeded);

template <std::size_t Count>
void RunTip(benchmark::State& state,
            std::u16string (*tip)(std::u16string_view, const RegionalSettings&),
            const std::array<std::u16string_view, Count>& texts) {
  std::size_t i = 0;
  for (auto _ : state) {
    auto caption = tip(texts[i++ % Count], kComma);
    benchmark::DoNotOptimize(caption);
  }
}

void StrengthTip(benchmark::State& state) { RunTip(state, drinkcalc::StrengthTip, kStrengths); }
BENCHMARK(StrengthTip);

void CompanyTip(benchmark::State& state) { RunTip(state, drinkcalc::CompanyTip, kPeople); }
BENCHMARK(CompanyTip);

}  // namespace

BENCHMARK_MAIN();
