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
  drinkcalc::MainWindow window(presenter, drinkcalc::RegionalSettingsOf(QLocale::system()));
  window.Form_Load();
  window.show();
  return QApplication::exec();
}
