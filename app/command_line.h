// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace drinkcalc {

// Where a window could be shown, as the environment tells before Qt starts.
struct DisplayEnvironment {
  bool x11 = false;       // DISPLAY is set
  bool wayland = false;   // WAYLAND_DISPLAY is set
  bool platform = false;  // QT_QPA_PLATFORM names a platform plugin

  // The process's own environment; on Windows and macOS there is always a
  // desktop.
  static DisplayEnvironment OfProcess();
};

// How the program ends without starting its window, and what it prints.
struct CommandLineExit {
  int code = 0;
  QString output;  // for standard output
  QString error;   // for standard error, one line
};

// Reads the command line (the program's name first) before any window
// exists: --help and --version print and end the program, an unknown option
// or an argument ends it with code 2, and no display to show the window on
// with code 1. Qt's own options (-platform, -style, -reverse and the rest)
// are left to QApplication. Nothing when the program is to start.
std::optional<CommandLineExit> ReadCommandLine(const QStringList& arguments,
                                               const DisplayEnvironment& environment);

// ReadCommandLine on the process's own command line and environment; prints
// what it asks for and gives the exit code when the program is to end.
std::optional<int> HandleCommandLine(int argc, char* argv[]);

}  // namespace drinkcalc
