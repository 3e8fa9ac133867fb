// SPDX-License-Identifier: MIT

#include "app/startup_failure.h"

#include <QRegularExpression>

#include "app/quoted.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Qt's fatal message ends with the plugins it has.
QString AvailablePlugins(const QString& fatalMessage) {
  static const QRegularExpression available(u"Available platform plugins are: ([^\n]*)\\."_s);
  return available.match(fatalMessage).captured(1);
}

QString MissingPlugin(const QString& name, const QString& fatalMessage) {
  QString line = u"нет модуля платформы Qt "_s + Quoted(name);
  if (const QString available = AvailablePlugins(fatalMessage); !available.isEmpty()) {
    line += u"; есть: "_s + available;
  }
  return line;
}

QString X11Unreachable(const DisplayChoice& displays) {
  if (displays.x11Display.isEmpty()) {
    return u"нет дисплея X11: не заданы ни DISPLAY, ни параметр -display"_s;
  }
  return u"нет связи с дисплеем X11 "_s + Quoted(displays.x11Display);
}

QString WaylandUnreachable(const DisplayChoice& displays) {
  return u"нет связи с дисплеем Wayland "_s + Quoted(displays.WaylandDisplayName());
}

QString FailureOf(const PlatformAttempt& attempt, const DisplayChoice& displays,
                  const QString& fatalMessage) {
  if (!attempt.found) return MissingPlugin(attempt.name, fatalMessage);
  // Qt's X11 plugin and its Wayland ones, wayland-egl among them.
  if (attempt.name.startsWith(u"xcb")) return X11Unreachable(displays);
  if (attempt.name.startsWith(u"wayland")) return WaylandUnreachable(displays);
  return u"модуль платформы Qt "_s + Quoted(attempt.name) + u" не запустился"_s;
}

}  // namespace

QString StartupFailureText(const QList<PlatformAttempt>& attempts, const DisplayChoice& displays,
                           const QString& fatalMessage, StartupStage stage) {
  QString text;
  for (const PlatformAttempt& attempt : attempts) {
    text += u"drinkcalc: "_s + FailureOf(attempt, displays, fatalMessage) + u'\n';
  }
  if (!text.isEmpty()) return text;
  // An empty -platform or QT_QPA_PLATFORM=";" leaves Qt nothing to try.
  if (stage == StartupStage::PlatformStarting) {
    return u"drinkcalc: не назван ни один модуль платформы Qt\n"_s;
  }
  // Any other failure of Qt's: its own first line, made safe.
  const qsizetype shown = 120;
  return u"drinkcalc: Qt не смогла запустить программу: "_s +
         Quoted(QStringView(fatalMessage).left(fatalMessage.indexOf(u'\n')), shown) + u'\n';
}

}  // namespace drinkcalc
