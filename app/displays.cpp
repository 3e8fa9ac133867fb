// SPDX-License-Identifier: MIT

#include "app/displays.h"

#include <QtGlobal>
#include <optional>

namespace drinkcalc {
namespace {

// Where nothing is set, libwayland connects to this socket.
constexpr QStringView kDefaultWaylandDisplay = u"wayland-0";

// Qt's spelling: one dash or two, and the value as the next argument only;
// "-platform=xcb" is no platform to Qt, and a last "-platform" has none. The
// last one given counts.
std::optional<QString> LastValueOf(const QStringList& arguments, QStringView option) {
  std::optional<QString> value;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    QStringView name(arguments[i]);
    if (name.startsWith(u"--")) name = name.sliced(1);
    if (name == option) value = arguments[++i];
  }
  return value;
}

}  // namespace

DisplayChoice DisplayChoice::OfProcess(const QStringList& arguments) {
  return {
      .platform =
          LastValueOf(arguments, u"-platform").value_or(qEnvironmentVariable("QT_QPA_PLATFORM")),
      .x11Display = LastValueOf(arguments, u"-display").value_or(qEnvironmentVariable("DISPLAY")),
      .waylandDisplay = qEnvironmentVariable("WAYLAND_DISPLAY"),
      .waylandSession = qEnvironmentVariable("XDG_SESSION_TYPE") == u"wayland",
      .waylandReconnects = qEnvironmentVariableIsSet("QT_WAYLAND_RECONNECT"),
  };
}

QString DisplayChoice::WaylandDisplayName() const {
  return waylandDisplay.isEmpty() ? kDefaultWaylandDisplay.toString() : waylandDisplay;
}

bool DisplayChoice::InReach() const {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  // A display that names no server still counts: Qt tries it, and the start-up
  // messages say what failed.
  return !platform.isEmpty() || !x11Display.isEmpty() || !waylandDisplay.isEmpty() ||
         waylandSession;
#else
  return true;
#endif
}

}  // namespace drinkcalc
