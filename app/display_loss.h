// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <optional>

#include "app/displays.h"

namespace drinkcalc {

// When the display goes away during a session, Qt warns in English and ends
// the program itself: Qt 6.4's Wayland platform with status 1, 6.8's with
// 255, the X11 one through exit(), whose handlers run with the window still
// up. The line the program writes instead, for such a warning of Qt's;
// nothing for any other message, and nothing where Qt is to connect to the
// compositor again (QT_WAYLAND_RECONNECT, from Qt 6.8 on).
std::optional<QString> DisplayLossText(const QString& qtMessage, const DisplayChoice& displays);

}  // namespace drinkcalc
