// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>

#include "app/application.h"
#include "offscreen.h"

// Widget tests run on the offscreen platform, so they need no display.
int main(int argc, char* argv[]) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(drinkcalc::offscreen::DropNotices);
  QApplication application(argc, argv);
  drinkcalc::ConfigureApplication();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
