// SPDX-License-Identifier: MIT

#include "window/message_sound.h"

#include <QtGlobal>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drinkcalc {

// Picks the system sound for a message style, with Asterisk for a value outside both cases, and
// plays it on Windows; elsewhere playing does nothing.
MessageSound SoundOf(MessageStyle style) {
  switch (style) {
    case MessageStyle::Information:
      return MessageSound::Asterisk;
    case MessageStyle::Exclamation:
      return MessageSound::Exclamation;
  }
  return MessageSound::Asterisk;
}

void PlaySystemSound([[maybe_unused]] MessageSound sound) {
#ifdef Q_OS_WIN
  // The cast below passes the enum's value straight to Windows, so a mismatch must stop the build.
  static_assert(static_cast<UINT>(MessageSound::Asterisk) == MB_ICONASTERISK);
  static_assert(static_cast<UINT>(MessageSound::Exclamation) == MB_ICONEXCLAMATION);
  MessageBeep(static_cast<UINT>(sound));
#endif
}

}  // namespace drinkcalc
