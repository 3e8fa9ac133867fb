// SPDX-License-Identifier: MIT

#pragma once

namespace drinkcalc {

// Names the application, its version and its icon, loads Qt's Russian texts
// and gives the text boxes their face to a screen reader; call once after
// the QApplication is created, before any window.
void ConfigureApplication();

}  // namespace drinkcalc
