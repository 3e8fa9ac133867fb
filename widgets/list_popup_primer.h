// SPDX-License-Identifier: MIT

#pragma once

class QComboBox;

namespace drinkcalc {

// Has the list's style draw a chosen item of its open list once, off screen,
// so that whatever it sets up on the first such item is set up before the
// list is first opened. The windowsvista style then makes a hidden helper
// window for its theming of item views, which wine makes the active window:
// a list that opened before that closed again at once, and left its window
// inactive. Call it before the list's window is shown.
void PrimeListPopup(const QComboBox* list);

}  // namespace drinkcalc
