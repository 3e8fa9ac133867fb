// SPDX-License-Identifier: MIT

#pragma once

#include <optional>

namespace drinkcalc {

// Before QApplication: answers --help and --version, which need no display,
// refuses a value given to either, and ends the program when Qt has no
// display to try. The exit code when the program is to end.
std::optional<int> AnswerBeforeQt(int argc, char* argv[]);

// After QApplication has taken Qt's options out: ends the program with code
// 2 for anything left, which is not the program's. The exit code when the
// program is to end.
std::optional<int> AnswerWhatQtLeft();

}  // namespace drinkcalc
