// SPDX-License-Identifier: MIT

#pragma once

// A picture of the main window's contents (menu bar and client area, no
// frame), taken at SCALE times the 96-dpi size, judged as a person would look
// at it: the form's own grey, every caption and tip dark enough on it to read
// (contrast at least 4.5:1), the boxes and the button light inside, and the
// menu bar's title readable on the bar in whatever colours the theme gives
// it. Prints what it measured; true when every check holds.

#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "contrast.h"

namespace drinkcalc::testing {

struct WindowRegion {
  const char* name;
  QRect place;  // in the client area at 96 dpi
};

// Where each caption's letters are: the labels' boxes, the self-sizing ones
// up to the text boxes.
inline constexpr WindowRegion kCaptions[] = {
    {"Label1", {12, 15, 41, 13}},    {"Label2", {12, 43, 86, 13}},    {"Label3", {12, 72, 86, 13}},
    {"lbltip1", {192, 16, 213, 13}}, {"lbltip2", {192, 44, 213, 13}},
};
// Inside the boxes and the button, away from their texts and borders.
inline constexpr WindowRegion kLightInsides[] = {
    {"txtG", {119, 17, 3, 11}},
    {"txtK", {119, 44, 3, 11}},
    {"CmdCalc", {420, 15, 30, 20}},
};

// The highest contrast of any pixel in the region with the colour.
inline double BestContrast(const QImage& shot, const QRect& region, const QColor& with) {
  double best = 1.0;
  const QRect at = region & shot.rect();
  for (int y = at.top(); y <= at.bottom(); ++y) {
    for (int x = at.left(); x <= at.right(); ++x) {
      best = std::max(best, Contrast(QColor(shot.pixel(x, y)), with));
    }
  }
  return best;
}

inline bool WindowColoursRead(const QImage& picture, double scale) {
  const QImage shot = picture.convertToFormat(QImage::Format_RGB32);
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

  for (const WindowRegion& caption : kCaptions) {
    const double best = BestContrast(shot, place(caption.place), QColor(form));
    const bool readable = best >= 4.5;
    good &= readable;
    std::printf("%-8s contrast %.1f:1%s\n", caption.name, best, readable ? "" : ", too low");
  }
  for (const WindowRegion& inside : kLightInsides) {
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

  // The bar's own colour at its empty right end, and the title «Помощь» at
  // its left, within its first 80 pixels at 96 dpi.
  const QColor bar(shot.pixel(shot.width() - 1 - scaled(4), top / 2));
  const double title = BestContrast(shot, QRect(0, 0, scaled(80), top), bar);
  const bool readable = title >= 4.5;
  good &= readable;
  std::printf("menu bar #%06X, its title's contrast %.1f:1%s\n", bar.rgb() & 0xFFFFFF, title,
              readable ? "" : ", too low");
  return good;
}

}  // namespace drinkcalc::testing
