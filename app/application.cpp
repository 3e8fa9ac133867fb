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
// file Qt's texts stay English.
void LoadQtTranslation() {
  const QLocale russian(QLocale::Russian, QLocale::Russia);
  // The system's Qt has them in its translations folder; a Windows build
  // carries its own.
  for (const QString& folder :
       {QLibraryInfo::path(QLibraryInfo::TranslationsPath), QStringLiteral(":/translations")}) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
      QCoreApplication::installTranslator(translator.release());
      return;
    }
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
