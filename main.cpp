// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLocale>

#include "app/application.h"
#include "app/command_line.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/regional_settings.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = drinkcalc::HandleCommandLine(argc, argv)) return *exitCode;
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  drinkcalc::MessageBoxes presenter;
  const auto window =
      drinkcalc::MainWindow::Load(presenter, drinkcalc::RegionalSettingsOf(QLocale::system()));
  window->show();
  return QApplication::exec();
}
