// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLocale>

#include "window/application.h"
#include "window/command_line.h"
#include "window/main_window.h"
#include "window/message_presenter.h"
#include "window/qt_text.h"

int main(int argc, char* argv[]) {
  if (const auto exitCode = drinkcalc::HandleCommandLine(argc, argv)) return *exitCode;
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  drinkcalc::MessagePresenter presenter;
  const auto window =
      drinkcalc::MainWindow::Load(presenter, drinkcalc::RegionalSettingsOf(QLocale::system()));
  window->show();
  return QApplication::exec();
}
