// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>

#include "app/application.h"
#include "offscreen.h"

// Widget tests run on the offscreen platform, so they need no display, unless
// DRINKCALC_TEST_PLATFORM names another: the Windows build's test of the
// styles runs some on the windows platform, under wine on an X server.
int main(int argc, char* argv[]) {
  const QByteArray platform = qgetenv("DRINKCALC_TEST_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  qInstallMessageHandler(drinkcalc::offscreen::DropNotices);
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
