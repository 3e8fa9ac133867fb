// SPDX-License-Identifier: MIT

#include "window/application.h"

#include <QApplication>
#include <QIcon>

namespace drinkcalc {

void ConfigureApplication() {
  QApplication::setApplicationName(QStringLiteral("drinkcalc"));
  QApplication::setApplicationVersion(QStringLiteral(DRINKCALC_VERSION));
  // Lets the desktop match the window to its menu entry and icon.
  QGuiApplication::setDesktopFileName(QStringLiteral(DRINKCALC_APP_ID));
  // The sizes of title bars and task bars; larger ones come from the icon
  // theme, and decoding them would delay the start-up warning.
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    icon.addFile(QStringLiteral(":/icons/drinkcalc-%1.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
}

}  // namespace drinkcalc
