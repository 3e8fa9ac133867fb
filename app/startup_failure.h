// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

#include "app/displays.h"

namespace drinkcalc {

// A platform plugin that Qt tried and could not start, as Qt's plugin loader
// reported it.
struct PlatformAttempt {
  QString name;        // as Qt names it, such as "xcb"
  bool found = false;  // the plugin was there, but could not start
};

// Whether Qt's platform was still starting when the fatal message came.
enum class StartupStage { PlatformStarting, PlatformStarted };

// The lines, one per plugin tried, that say in Russian what was missing when
// Qt ended its start-up with the fatal message given.
QString StartupFailureText(const QList<PlatformAttempt>& attempts, const DisplayChoice& displays,
                           const QString& fatalMessage, StartupStage stage);

}  // namespace drinkcalc
