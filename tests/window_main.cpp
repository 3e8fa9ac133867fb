// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "window/application.h"

namespace {

// The offscreen platform says, on every box, what a window system would do
// that it does not; that says nothing about the program.
void DropOffscreenNotices(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

}  // namespace

// Widget tests run on the offscreen platform, so they need no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(DropOffscreenNotices);
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
