// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace drinkcalc {

// The program's exit codes besides 0, as the manual pages list them.
// No window could be shown, its display went away, or output was not written.
inline constexpr int kFailed = 1;
inline constexpr int kUsageError = 2;  // the command line holds what the program does not take

// How the program ends without starting its window, and what it prints.
struct CommandLineExit {
  int code = 0;
  QString output;  // for standard output
  QString error;   // for standard error, one line
};

// Whether QApplication has taken Qt's options (-platform, -style, -reverse
// and the rest) out of a command line yet.
enum class QtOptions { StillIn, TakenOut };

// Reads the program's own options in a command line, its name first.
// --help and --version print and end the program, and a value given to
// either ends it with code 2. Before Qt has read the line, what the program
// does not know may be Qt's and is let through; afterwards it is what Qt left,
// and an unknown option or an argument ends the program with code 2. Nothing
// when the program is to go on.
std::optional<CommandLineExit> ReadCommandLine(const QStringList& arguments, QtOptions qtOptions);

}  // namespace drinkcalc
