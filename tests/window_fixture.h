// SPDX-License-Identifier: MIT

#pragma once

// The fixture of the tests that drive the main window: a window made fresh
// for each test, a presenter that records the boxes it would show, and the
// window's places at the DPI it is drawn at.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "cases.h"
#include "widgets/settled_release.h"
#include "window/main_window.h"
#include "window/message_presenter.h"
#include "window/regional_settings.h"

namespace drinkcalc {

// Records what would have been shown, and whether any window was visible then.
class RecordingPresenter : public MessagePresenter {
 public:
  struct Shown {
    MessageRequest request;
    bool windowVisible;
  };

  void Present(const MessageRequest& request, QWidget*) override {
    const QWidgetList windows = QApplication::topLevelWidgets();
    shown.push_back({request, std::any_of(windows.begin(), windows.end(),
                                          [](const QWidget* w) { return w->isVisible(); })});
  }

  std::vector<Shown> shown;
};

using testing::ResultPrompt;

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
  }

  // The window as the program starts it.
  void load() { window = MainWindow::Load(presenter, RegionalSettingsOf(QLocale::system())); }

  void TearDown() override { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); }

  template <typename Control>
  Control* find(const char* name) const {
    auto* control = window->findChild<Control*>(QLatin1StringView(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The DPI the window's places follow: the screen's logical DPI, 96 unless
  // the test runs with Qt's scaling off and QT_FONT_DPI set, or less where
  // the form would not fit the screen.
  int dpi() const { return qRound(window->FormDpi()); }
  // A length or a place at 96 dpi on this screen: each edge scaled, rounded.
  int scaled(int pixels) const { return static_cast<int>(std::lround(pixels * dpi() / 96.0)); }
  QRect scaled(const QRect& place) const {
    const QPoint topLeft(scaled(place.x()), scaled(place.y()));
    return {topLeft, QPoint(scaled(place.x() + place.width()), scaled(place.y() + place.height())) -
                         QPoint(1, 1)};
  }

  // The window takes a key's release as real only once no press of the same
  // key has followed it for a moment. qWait may end without looking at the
  // timers once more when the process got no time for a while (a loaded
  // machine, wine): the last look is made here, with the moment surely past.
  static void settle() {
    QTest::qWait(static_cast<int>(2 * kRepeatPressWithin.count()));
    QCoreApplication::processEvents();
  }

  QString tip1() const { return find<QLabel>("lbltip1")->text(); }
  QString tip2() const { return find<QLabel>("lbltip2")->text(); }

  RecordingPresenter presenter;
  std::unique_ptr<MainWindow> window;
};

}  // namespace drinkcalc
