// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/message_request.h"

namespace drinkcalc {

// The system sound that the platform's own message box plays as it comes up:
// Asterisk with the information icon, Exclamation with the exclamation mark.
// Valued as the types that MessageBeep takes.
enum class MessageSound : unsigned {
  Asterisk = 0x40,     // MB_ICONASTERISK
  Exclamation = 0x30,  // MB_ICONEXCLAMATION
};

MessageSound SoundOf(MessageStyle style);

// Plays the sound through MessageBeep on Windows. The Linux desktops give a
// box no sound of its kind, so there the boxes stay silent, as theirs are.
void PlaySystemSound(MessageSound sound);

}  // namespace drinkcalc
