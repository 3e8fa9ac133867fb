// SPDX-License-Identifier: MIT

#include "window/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace drinkcalc {
namespace {

// Every text of the program is Russian, whatever the system's locale, and so
// are Qt's own: the boxes' context menus, the standard buttons. Without the
// file Qt's texts stay English.
void LoadQtTranslation() {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(translator.release());
  }
}

}  // namespace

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
  LoadQtTranslation();
}

}  // namespace drinkcalc
