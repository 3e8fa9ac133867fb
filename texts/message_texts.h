// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "runtime/error.h"
#include "runtime/message_request.h"

namespace drinkcalc {

// The warning shown once, before the window.
MessageRequest StartupWarning();

// The About message of the Help menu.
MessageRequest AboutMessage();

// What the user is told when a calculation cannot be carried out.
MessageRequest CalculationError(RuntimeErrorKind kind);

// The one button of every message box, as Qt's Russian texts caption it in
// the window's boxes; the page's boxes show it too.
inline constexpr std::u16string_view kMessageButton = u"OK";

}  // namespace drinkcalc
