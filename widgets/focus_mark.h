// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>

class QColor;
class QPainter;

namespace drinkcalc {

// The dotted rectangle by which Windows marks the control with the focus,
// drawn by the controls whose style shows the focus too faintly or not at all.

// Where a control's mark goes: where its style puts a focus rectangle, so that
// a style that draws one has it covered rather than doubled (a wider mark
// keeps as far in again), but never nearer the control's edge than the given
// number of the mark's widths, so that it stays clear of the control's
// border: windows11 gives a button's border itself as its place.
QRect FocusMarkPlace(const QRect& styleFocus, const QRect& control, int width, int inset);

// Draws the mark along the inside of the place: square dots a dot apart, each
// the given width.
void DrawFocusMark(QPainter& painter, const QRect& place, int width, const QColor& colour);

}  // namespace drinkcalc
