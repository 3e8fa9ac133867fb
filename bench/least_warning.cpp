// SPDX-License-Identifier: MIT

// Shows the start-up warning and nothing else: what the program's start-up is
// measured against.
#include <QApplication>
#include <QMessageBox>

#include "texts/message_texts.h"
#include "widgets/qt_text.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  const drinkcalc::MessageRequest warning = drinkcalc::StartupWarning();
  QMessageBox box(
      QMessageBox::Information, drinkcalc::ToQString(warning.title),
      drinkcalc::ToQString(warning.prompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
      QMessageBox::Ok);
  return box.exec();
}
