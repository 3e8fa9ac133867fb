// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

namespace drinkcalc {

// Qt's messages, from before QApplication to the program's end. Until
// PlatformStarted they are held back; a fatal one before WindowShown ends the
// program with code 1 and a line or two in Russian on what was missing (which
// display, which plugin) instead of Qt's abort, and the messages held back,
// which only led up to it, are dropped. PlatformStarted hands the held
// messages on as Qt would have written them. Whenever the display goes away,
// a line in Russian says so and the program ends with code 1, instead of
// Qt's English one and its own ending (DisplayLossText). Qt's note that it
// made up a runtime folder and its Wayland text input's note of a keyboard
// leaving a surface it never entered, which say nothing to the user, are
// dropped; every other message is Qt's to write. The destructor puts Qt's
// handling back. One at a time.
class StartupMessages {
 public:
  // Made before QApplication, from the process's command line and
  // environment, which name the display tried.
  StartupMessages(int argc, char* argv[]);
  ~StartupMessages();
  Q_DISABLE_COPY_MOVE(StartupMessages)

  void PlatformStarted();
  void WindowShown();
};

}  // namespace drinkcalc
