// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLocale>

#include "app/application.h"
#include "app/start_up.h"
#include "app/startup_messages.h"
#include "app/system_libraries.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/regional_settings.h"

// Runs start-up in stages, where a check before and another after QApplication is built can each
// end the process with an exit code before a window exists. The presenter is declared ahead of the
// window that is given it, so it is destroyed after the window.
int main(int argc, char* argv[]) {
  drinkcalc::LoadLibrariesFromSystemOnly();
  if (const auto exitCode = drinkcalc::AnswerBeforeQt(argc, argv)) return *exitCode;
  drinkcalc::StartupMessages startupMessages(argc, argv);
  QApplication application(argc, argv);
  startupMessages.PlatformStarted();
  if (const auto exitCode = drinkcalc::AnswerWhatQtLeft()) return *exitCode;
  drinkcalc::ConfigureApplication();
  drinkcalc::MessageBoxes presenter;
  const auto window =
      drinkcalc::MainWindow::Load(presenter, drinkcalc::RegionalSettingsOf(QLocale::system()));
  window->show();
  startupMessages.WindowShown();
  return QApplication::exec();
}
