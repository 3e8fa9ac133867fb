// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

namespace drinkcalc {

// Where Qt's Russian texts, qtbase_ru.qm, are read from: the system Qt's
// translations folder, or on Windows the program's own folder. Needs the
// QCoreApplication.
QString QtTranslationsFolder();

// Names the application, its version and its icon, loads Qt's Russian texts
// and gives the text boxes their face to a screen reader; call once after
// the QApplication is created, before any window.
void ConfigureApplication();

}  // namespace drinkcalc
