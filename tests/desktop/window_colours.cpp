// SPDX-License-Identifier: MIT

// window_colours SCREENSHOT SCALE: checks a screenshot of the main window's
// contents, taken at SCALE times the 96-dpi size, as window_colours.h says.
// Exits 1 when a check fails.

#include "window_colours.h"

#include <QCoreApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[]) {
  // Reading a PNG needs no platform, and so no theme or D-Bus connection.
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_colours SCREENSHOT SCALE\n");
    return 2;
  }
  const QImage shot(QString::fromLocal8Bit(argv[1]));
  return drinkcalc::testing::WindowColoursRead(shot, std::atof(argv[2])) ? 0 : 1;
}
