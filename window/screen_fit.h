// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>
#include <functional>

namespace drinkcalc {

// The form is drawn at the screen's logical DPI, unless the window would then
// not fit in the room the screen has for it: then at the highest DPI at which
// it does, but never below 96 (nor above the screen's), where the captions
// still fit their boxes. windowAt gives the window's size at a DPI.
double FittingDpi(double screenDpi, QSize room, const std::function<QSize(double dpi)>& windowAt);

}  // namespace drinkcalc
