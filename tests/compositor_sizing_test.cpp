// SPDX-License-Identifier: MIT

// The window under a compositor that gives it more room than its own size,
// as Qt on the offscreen platform takes it, as Qt 6.8 does on Wayland.

#include "widgets/compositor_sizing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <QWindow>
#include <vector>

#include "window_fixture.h"

namespace drinkcalc {
namespace {

std::vector<QRect> Places(const QWidget& client) {
  std::vector<QRect> places;
  for (const QWidget* control : client.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    places.push_back(control->geometry());
  }
  return places;
}

TEST_F(Window, KeepsItsFormInPlaceWhenACompositorSizesItAndItsOwnSizeAfter) {
  new CompositorSizing(window.get());
  showActive();
  const QSize own = window->size();
  QWidget* client = window->centralWidget();
  const QRect form = client->geometry();
  const std::vector<QRect> places = Places(*client);

  for (const Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
    SCOPED_TRACE(state);
    window->setWindowState(state);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->width() > own.width(); }));
    EXPECT_GT(window->height(), own.height());
    EXPECT_EQ(window->windowHandle()->size(), window->size());
    EXPECT_EQ(client->pos(), form.topLeft());
    EXPECT_EQ(Places(*client), places);
    // What lies beyond the form is the form's grey.
    const QImage drawn = client->grab().toImage();
    for (const QPoint beyond : {QPoint(form.width() + 5, 5), QPoint(5, form.height() + 5),
                                QPoint(drawn.width() - 1, drawn.height() - 1)}) {
      EXPECT_EQ(drawn.pixelColor(beyond), QColor(0xE0, 0xE0, 0xE0))
          << beyond.x() << ',' << beyond.y();
    }

    window->setWindowState(Qt::WindowNoState);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->size() == own; }));
    EXPECT_EQ(window->minimumSize(), own);
    EXPECT_EQ(window->maximumSize(), own);
    EXPECT_EQ(client->geometry(), form);
  }

  // A size given in the normal state, as a tile's.
  window->windowHandle()->resize(own + QSize(300, 200));
  EXPECT_TRUE(QTest::qWaitFor([&] { return window->windowHandle()->size() == own; }));
  EXPECT_EQ(window->size(), own);
}

}  // namespace
}  // namespace drinkcalc
