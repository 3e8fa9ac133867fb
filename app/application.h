// SPDX-License-Identifier: MIT

#pragma once

namespace drinkcalc {

// Names the application, its version and its icon and loads Qt's Russian
// texts; call once after the QApplication is created, before any window.
void ConfigureApplication();

}  // namespace drinkcalc
