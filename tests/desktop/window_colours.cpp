// SPDX-License-Identifier: MIT

// window_colours SCREENSHOT SCALE: checks a screenshot of the main window's
// contents (menu bar and client area, no frame), taken at SCALE times the
// 96-dpi size, as a person would look at it: every caption and tip dark enough
// on the form's grey to read (contrast at least 4.5:1), and the boxes and the
// button light inside. Prints what it measured; exits 1 when a check fails.

#include <QCoreApplication>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "contrast.h"

namespace {

struct Region {
  const char* name;
  QRect place;  // in the client area at 96 dpi
};

// Where each caption's letters are: the labels' boxes, the self-sizing ones
// up to the text boxes.
constexpr Region kCaptions[] = {
    {"Label1", {12, 15, 41, 13}},    {"Label2", {12, 43, 86, 13}},    {"Label3", {12, 72, 86, 13}},
    {"lbltip1", {192, 16, 213, 13}}, {"lbltip2", {192, 44, 213, 13}},
};
// Inside the boxes and the button, away from their texts and borders.
constexpr Region kLightInsides[] = {
    {"txtG", {119, 17, 3, 11}},
    {"txtK", {119, 44, 3, 11}},
    {"CmdCalc", {420, 15, 30, 20}},
};

}  // namespace

int main(int argc, char* argv[]) {
  // Reading a PNG needs no platform, and so no theme or D-Bus connection.
  QCoreApplication application(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: window_colours SCREENSHOT SCALE\n");
    return 2;
  }
  const QImage shot = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
  const double scale = std::atof(argv[2]);
  const auto scaled = [scale](int pixels) { return static_cast<int>(std::lround(pixels * scale)); };
  // The client area is the bottom of the window, below the menu bar.
  const int top = shot.height() - scaled(98);
  const auto place = [&](const QRect& at96) {
    return QRect(scaled(at96.x()), top + scaled(at96.y()), scaled(at96.width()),
                 scaled(at96.height()));
  };
  const QRgb form = shot.pixel(scaled(6), top + scaled(6));
  bool good = qRed(form) == 0xE0 && qGreen(form) == 0xE0 && qBlue(form) == 0xE0;
  std::printf("form background #%06X at (%d, %d)%s\n", form & 0xFFFFFF, scaled(6), top + scaled(6),
              good ? "" : ", not E0E0E0");

  for (const Region& caption : kCaptions) {
    double best = 1.0;
    const QRect at = place(caption.place) & shot.rect();
    for (int y = at.top(); y <= at.bottom(); ++y) {
      for (int x = at.left(); x <= at.right(); ++x)
        best = std::max(best, drinkcalc::testing::Contrast(QColor(shot.pixel(x, y)), QColor(form)));
    }
    const bool readable = best >= 4.5;
    good &= readable;
    std::printf("%-8s contrast %.1f:1%s\n", caption.name, best, readable ? "" : ", too low");
  }
  for (const Region& inside : kLightInsides) {
    const QRect at = place(inside.place) & shot.rect();
    int darkest = 255;
    for (int y = at.top(); y <= at.bottom(); ++y) {
      for (int x = at.left(); x <= at.right(); ++x) {
        darkest = std::min(darkest, QColor(shot.pixel(x, y)).lightness());
      }
    }
    const bool light = darkest > 200;
    good &= light;
    std::printf("%-8s inside lightness %d%s\n", inside.name, darkest, light ? "" : ", dark");
  }
  return good ? 0 : 1;
}
