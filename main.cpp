// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QLocale>

#include "window/application.h"
#include "window/main_window.h"
#include "window/message_presenter.h"
#include "window/qt_text.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  drinkcalc::MessagePresenter presenter;
  const auto window =
      drinkcalc::MainWindow::Load(presenter, drinkcalc::RegionalSettingsOf(QLocale::system()));
  window->show();
  return QApplication::exec();
}
