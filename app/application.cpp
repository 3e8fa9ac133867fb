// SPDX-License-Identifier: MIT

#include "app/application.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

#include "widgets/box_accessible.h"

// The resources stand in this static library, whose objects a link takes only
// where something names them: this names them. Once linked, they are
// registered before main, as Qt's paths on Windows must be.
static void RegisterResources() {
#ifdef Q_OS_WIN
  Q_INIT_RESOURCE(qt_paths);
#else
  Q_INIT_RESOURCE(icons);
#endif
}

namespace drinkcalc {
namespace {

// Every text of the program is Russian, whatever the system's locale, and so
// are Qt's own: the boxes' context menus, the standard buttons. Without the
// file Qt's texts stay English.
void LoadQtTranslation() {
  auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
  if (translator->load(QLocale(QLocale::Russian, QLocale::Russia), QStringLiteral("qtbase"),
                       QStringLiteral("_"), QtTranslationsFolder())) {
    QCoreApplication::installTranslator(translator.release());
  }
}

}  // namespace

QString QtTranslationsFolder() {
#ifdef Q_OS_WIN
  // Beside the program, where the installer and the ZIP put the file, which
  // its licence keeps out of the program itself: a folder that its user or
  // the administrators look after, as the program's own DLLs need it to be.
  // Never where Qt's paths point (app/qt.conf), nor the current folder,
  // where a file of another user's could take its place.
  return QCoreApplication::applicationDirPath();
#else
  return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#endif
}

void ConfigureApplication() {
  RegisterResources();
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
