// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <functional>

namespace drinkcalc {

// The form is drawn at the screen's logical DPI, unless the window would then
// not fit in the room the screen has for it: then at the highest DPI at which
// it does, but never below 96 (nor above the screen's), where the captions
// still fit their boxes. windowAt gives the window's size at a DPI.
double FittingDpi(double screenDpi, QSize room, const std::function<QSize(double dpi)>& windowAt);

// The frame the window manager will put about a window, which is known only
// once the window is up: Qt's dialogs reckon with 10 pixels across and 40 down
// (title bar and edges) until then, and so does the window.
inline constexpr QMargins kFrameAllowance{5, 35, 5, 5};

// Where the top left of a window's frame of this size goes in the screen's
// available area: centred along each way the frame fits in, else at the area's
// left or top edge, so that the title bar and the left edge, with the close
// button or the system menu and the captions, are still on the screen.
QPoint PlaceOnScreen(QSize frame, const QRect& available);

}  // namespace drinkcalc
