// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

namespace drinkcalc {

// Where Qt is to show the window, as far as it can be told before Qt starts:
// the environment, as Qt's own -platform and -display options on the command
// line override it.
struct DisplayChoice {
  QString platform;                // -platform's value, or else QT_QPA_PLATFORM
  QString x11Display;              // -display's value, or else DISPLAY
  QString waylandDisplay;          // WAYLAND_DISPLAY
  bool waylandSession = false;     // XDG_SESSION_TYPE is wayland
  bool waylandReconnects = false;  // QT_WAYLAND_RECONNECT is set

  // The process's own environment and its command line, its name first.
  static DisplayChoice OfProcess(const QStringList& arguments);

  // The Wayland display Qt connects to: WAYLAND_DISPLAY, or libwayland's
  // own choice where it is not set.
  QString WaylandDisplayName() const;

  // Whether Qt has any display to try; on Windows and macOS there is always
  // the desktop.
  bool InReach() const;
};

}  // namespace drinkcalc
