// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

namespace drinkcalc {

// The colours of the client area and of everything on it, the same under
// every theme: the form's light grey with black captions and tips, and light
// boxes, list and button. A dark or high-contrast theme would otherwise put
// its light text on the fixed grey. The menu bar and the message boxes, which
// lie outside, follow the theme.
QPalette ClientPalette();

}  // namespace drinkcalc
