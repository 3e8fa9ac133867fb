// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/error.h"
#include "runtime/message_request.h"

namespace drinkcalc {

// The warning shown once, before the window.
MessageRequest StartupWarning();

// The About message of the Help menu.
MessageRequest AboutMessage();

// What the user is told when a calculation cannot be carried out.
MessageRequest CalculationError(RuntimeErrorKind kind);

}  // namespace drinkcalc
