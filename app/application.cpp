// SPDX-License-Identifier: MIT

#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "widgets/box_accessible.h"

namespace drinkcalc {
namespace {

// Every text of the program is Russian, whatever the system's locale, and so
// are Qt's own: the boxes' context menus, the standard buttons. Without the
// file Qt's texts stay English. They are where Qt's translations are: the
// system's folder on Linux, the program's own resources on Windows
// (app/qt.conf), so that no file of another user's takes their place there.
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
#ifndef Q_OS_WIN
  // The sizes of title bars and task bars; larger ones come from the icon
  // theme, and decoding them would delay the start-up warning. On Windows the
  // windows take the program file's icon, all six images of it.
  QIcon icon;
  for (const int size : {16, 32, 48}) {
    icon.addFile(QStringLiteral(":/icons/drinkcalc-%1.png").arg(size));
  }
  QApplication::setWindowIcon(icon);
#endif
  LoadQtTranslation();
  // Before any box is made: Qt makes a widget's interface when first asked.
  BoxAccessible::InstallForEveryBox();
}

}  // namespace drinkcalc
