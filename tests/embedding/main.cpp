// SPDX-License-Identifier: MIT

// The embedding project's program: it includes the rules' header from code
// built as C++17, and uses them.

#include <cstdio>

#include "rules/volume.h"

int main() {
  drinkcalc::Readings readings;
  const auto message =
      drinkcalc::LitresNeeded(u"40", u"2", u"Любитель", readings, drinkcalc::RegionalSettings{});
  if (!message || message->prompt != u"Необходимо 1 литр(а) указанного напитка.") {
    std::fputs("the rules gave no litre for 2 people at 40 degrees\n", stderr);
    return 1;
  }
  return 0;
}
