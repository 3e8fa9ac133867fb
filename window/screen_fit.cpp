// SPDX-License-Identifier: MIT

#include "window/screen_fit.h"

#include <algorithm>
#include <cmath>

namespace drinkcalc {
namespace {

constexpr double kLeastDpi = 96.0;

bool Fits(QSize window, QSize room) {
  return window.width() <= room.width() && window.height() <= room.height();
}

}  // namespace

double FittingDpi(double screenDpi, QSize room, const std::function<QSize(double dpi)>& windowAt) {
  const QSize full = windowAt(screenDpi);
  const double least = std::min(screenDpi, kLeastDpi);
  if (Fits(full, room) || screenDpi <= least) return screenDpi;
  // The window grows about as the DPI does, the menu bar's margins not quite;
  // so from the guess on, one dot less at a time until it fits.
  const double shrink = std::min(static_cast<double>(room.width()) / full.width(),
                                 static_cast<double>(room.height()) / full.height());
  double dpi = std::clamp(std::floor(screenDpi * shrink), least, screenDpi);
  while (dpi > least && !Fits(windowAt(dpi), room)) dpi = std::max(least, dpi - 1.0);
  return dpi;
}

}  // namespace drinkcalc
