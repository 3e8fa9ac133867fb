// SPDX-License-Identifier: MIT

#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace drinkcalc {

// Where a window goes on its screen before the window manager has framed it.
// Qt centres a window, or a dialog on its parent, even where it does not fit,
// and so can put the title bar and the left edge, with the close button or the
// system menu, off a small screen.

// The frame the window manager will put about a window, which is known only
// once the window is up: Qt's dialogs reckon with 10 pixels across and 40 down
// (title bar and edges) until then, and so do these.
inline constexpr QMargins kFrameAllowance{5, 35, 5, 5};

// Where the top left of a window's frame of this size goes in the screen's
// available area: centred along each way the frame fits in, else at the area's
// left or top edge, so that the title bar and the left edge are still on the
// screen.
QPoint PlaceOnScreen(QSize frame, const QRect& available);

}  // namespace drinkcalc
