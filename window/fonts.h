// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace drinkcalc {

// The faces grow with the screen's logical DPI, as points do; sizeScale
// shrinks them with a form drawn at less than the screen's DPI, so that they
// keep to the form's places.

// The face of the captions, the boxes, the list and the button.
QFont ControlFont(double sizeScale);

// The tips' face, chosen to fit a tip of the given height in pixels.
QFont TipFont(int height, double sizeScale);

}  // namespace drinkcalc
