// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>

namespace drinkcalc {

// The face of the captions, the boxes, the list and the button.
QFont ControlFont();

// The tips' face, chosen to fit a tip of the given height in pixels.
QFont TipFont(int height);

}  // namespace drinkcalc
