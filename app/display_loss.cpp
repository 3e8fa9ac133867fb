// SPDX-License-Identifier: MIT

#include "app/display_loss.h"

#include "app/quoted.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Qt's warnings, as its Wayland and X11 platforms word them, from 6.4 to 6.8.
constexpr QStringView kWaylandBroke = u"The Wayland connection broke";
constexpr QStringView kWaylandFailed = u"The Wayland connection experienced a fatal error";
constexpr QStringView kX11Broke = u"The X11 connection broke";
// The one that Qt goes on from, where it is to connect again.
constexpr QStringView kWaylandReconnecting =
    u"The Wayland connection broke. Did the Wayland compositor die?";

}  // namespace

std::optional<QString> DisplayLossText(const QString& qtMessage, const DisplayChoice& displays) {
  const QString wayland = Quoted(displays.WaylandDisplayName());
  if (qtMessage.startsWith(kWaylandBroke)) {
    if (displays.waylandReconnects && qtMessage == kWaylandReconnecting) return std::nullopt;
    return u"drinkcalc: прервалась связь с дисплеем Wayland "_s + wayland;
  }
  if (qtMessage.startsWith(kWaylandFailed)) {
    return u"drinkcalc: связь с дисплеем Wayland "_s + wayland + u" прервана из-за ошибки"_s;
  }
  if (qtMessage.startsWith(kX11Broke)) {
    return u"drinkcalc: прервалась связь с дисплеем X11 "_s + Quoted(displays.x11Display);
  }
  return std::nullopt;
}

}  // namespace drinkcalc
