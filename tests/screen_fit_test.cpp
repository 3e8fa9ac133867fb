// SPDX-License-Identifier: MIT

// The window on its screen: the DPI its form is drawn at where the screen is
// too small for it, and where its frame goes. The widget test runs on the
// offscreen platform's screens of tests/CMakeLists.txt: 800 x 800 at 96 dpi,
// a laptop's 1280 x 800 at 288 dpi and a small 320 x 240.

#include "window/screen_fit.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <cmath>

#include "texts/message_texts.h"
#include "widgets/screen_place.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/regional_settings.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

// A window of the form's 540 x 98 and a 22-pixel menu bar at 96 dpi, growing
// with the DPI.
QSize FormAt(double dpi) {
  const double scale = dpi / 96.0;
  return {static_cast<int>(std::lround(540 * scale)), static_cast<int>(std::lround(120 * scale))};
}

TEST(FittingDpi, IsTheScreensOrTheHighestThatFitsButNeverBelow96) {
  struct Case {
    double screenDpi;
    QSize room;
    double dpi;
  };
  const Case cases[] = {
      {96, {1280, 760}, 96},     // fits
      {192, {1900, 1000}, 192},  // fits at a high DPI too
      {288, {1276, 740}, 226},   // 540 * 226 / 96 = 1271 fits, at 227 1277 does not
      {288, {1276, 250}, 200},   // the height decides: 120 * 200 / 96 = 250
      {144, {300, 200}, 96},     // too small even at 96 dpi
      {72, {300, 200}, 72},      // never grown above the screen's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << c.screenDpi << " dpi in " << c.room.width() << " x " << c.room.height());
    EXPECT_EQ(FittingDpi(c.screenDpi, c.room, FormAt), c.dpi);
  }
}

TEST(PlaceOnScreen, CentresAlongEachWayTheFrameFitsElseKeepsToTheTopLeft) {
  struct Case {
    QSize frame;
    QRect available;
    QPoint place;
  };
  const Case cases[] = {
      {{544, 140}, {0, 0, 1280, 800}, {368, 330}},     // fits: centred
      {{544, 140}, {0, 0, 320, 240}, {0, 50}},         // too wide
      {{200, 300}, {0, 0, 320, 240}, {60, 0}},         // too tall
      {{544, 300}, {0, 0, 320, 240}, {0, 0}},          // both
      {{544, 300}, {1280, 24, 320, 216}, {1280, 24}},  // a second screen under a panel
      {{544, 140}, {1280, 24, 800, 576}, {1408, 242}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PlaceOnScreen(c.frame, c.available), c.place)
        << c.frame.width() << " x " << c.frame.height() << " in " << c.available.width() << " x "
        << c.available.height() << " at " << c.available.x() << ", " << c.available.y();
  }
}

TEST(WindowPlace, StaysOnItsScreen) {
  RecordingPresenter presenter;
  MainWindow window(presenter, RegionalSettingsOf(QLocale::system()));
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  const QRect frame = window.frameGeometry();
  const QRect available = window.screen()->availableGeometry();
  const double screenDpi = window.screen()->logicalDotsPerInch();
  SCOPED_TRACE(::testing::Message() << "frame " << frame.width() << " x " << frame.height()
                                    << " at " << frame.x() << ", " << frame.y() << "; form at "
                                    << window.FormDpi() << " dpi on a screen of " << screenDpi);
  // The title bar and the left edge are on the screen, whatever its size.
  EXPECT_TRUE(available.contains(frame.topLeft()));
  EXPECT_LE(window.FormDpi(), screenDpi);
  EXPECT_GE(window.FormDpi(), std::min(screenDpi, 96.0));
  if (window.FormDpi() > 96.0) {
    // Drawn at the screen's DPI or smaller, the window fits whole, centred as
    // well as a frame reckoned before it was there can be.
    EXPECT_TRUE(available.contains(frame));
    const QSize misjudged = frame.size() - window.geometry().size().grownBy(kFrameAllowance);
    EXPECT_LE(std::abs(frame.center().x() - available.center().x()),
              std::abs(misjudged.width()) / 2 + 1);
    EXPECT_LE(std::abs(frame.center().y() - available.center().y()),
              std::abs(misjudged.height()) / 2 + 1);
  } else {
    // Along each way the window is too large for, it starts at the edge.
    EXPECT_TRUE(frame.width() <= available.width() || frame.left() == available.left());
    EXPECT_TRUE(frame.height() <= available.height() || frame.top() == available.top());
  }
}

// The longest box there is, on each screen: its title bar and its OK button
// on the screen.
TEST(WindowPlace, MessageBoxesStayOnTheirScreen) {
  QRect frame;
  QRect ok;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    poll.stop();
    frame = box->frameGeometry();
    QAbstractButton* button = box->button(QMessageBox::Ok);
    ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
    QTest::keyClick(box, Qt::Key_Escape);
  });
  poll.start();
  MessageBoxes presenter;
  presenter.Present(StartupWarning(), nullptr);
  ASSERT_FALSE(frame.isNull()) << "no box came up";
  const QRect available = QApplication::primaryScreen()->availableGeometry();
  EXPECT_TRUE(available.contains(frame.topLeft()))
      << "the box's frame at " << frame.x() << ", " << frame.y();
  EXPECT_TRUE(available.contains(ok))
      << "OK at " << ok.x() << ", " << ok.y() << ", " << ok.width() << " x " << ok.height();
}

}  // namespace
}  // namespace drinkcalc
