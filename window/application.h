// SPDX-License-Identifier: MIT

#pragma once

namespace drinkcalc {

// Names the application, its version and its icon; call once after the
// QApplication is created.
void ConfigureApplication();

}  // namespace drinkcalc
