// SPDX-License-Identifier: MIT

// The form as it is drawn: places, sizes, colours, captions, tab order and names.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <memory>

#include "app/application.h"
#include "contrast.h"
#include "window/main_window.h"
#include "window/regional_settings.h"
#include "window_colours.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;
using drinkcalc::testing::Contrast;

TEST_F(Window, PlacesEveryControlWhereTheTableSaysAtTheScreensDpi) {
  struct Place {
    const char* name;
    QRect geometry;  // at 96 dpi
  };
  const Place places[] = {
      {"txtG", {100, 13, 25, 19}},     {"Label1", {12, 15, 41, 13}},
      {"txtK", {100, 40, 25, 19}},     {"CmdCalc", {412, 8, 121, 85}},
      {"lbltip1", {192, 16, 213, 13}}, {"lbltip2", {192, 44, 213, 13}},
      {"lstlev", {100, 68, 93, 21}},   {"Line1", {-4, 0, 544, 1}},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    EXPECT_EQ(find<QWidget>(place.name)->geometry(), scaled(place.geometry));
  }
  // The self-sizing labels keep their left edge and height and fit their captions.
  for (const auto& [name, top] : {std::pair{"Label2", 43}, std::pair{"Label3", 72}}) {
    SCOPED_TRACE(name);
    const auto* label = find<QLabel>(name);
    EXPECT_EQ(label->geometry().topLeft(), scaled(QRect(12, top, 1, 13)).topLeft());
    EXPECT_EQ(label->height(), scaled(QRect(12, top, 1, 13)).height());
    EXPECT_EQ(label->width(), label->sizeHint().width());
  }
}

TEST_F(Window, HasAFixedGreyClientAreaUnderItsMenu) {
  struct AtDpi {
    int dpi;
    QSize client;
    QRect button;
  };
  const AtDpi sizes[] = {
      {96, {540, 98}, {412, 8, 121, 85}},
      {120, {675, 123}, {515, 10, 151, 106}},
      {144, {810, 147}, {618, 12, 182, 128}},
      {192, {1080, 196}, {824, 16, 242, 170}},
  };
  const auto atDpi = std::find_if(std::begin(sizes), std::end(sizes),
                                  [this](const AtDpi& row) { return row.dpi == dpi(); });
  ASSERT_NE(atDpi, std::end(sizes)) << "no sizes for " << dpi() << " dpi";
  EXPECT_EQ(window->windowTitle(), u"Программа для расчета необходимого обьема выпивки"_s);
  QWidget* client = window->centralWidget();
  EXPECT_EQ(client->size(), atDpi->client);
  EXPECT_EQ(find<QWidget>("CmdCalc")->geometry(), atDpi->button);
  EXPECT_TRUE(client->autoFillBackground());
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  for (const char* name : {"Label1", "Label2", "Label3", "lbltip1", "lbltip2"}) {
    EXPECT_FALSE(find<QLabel>(name)->autoFillBackground()) << name;
  }

  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  EXPECT_EQ(window->height(), window->menuBar()->height() + atDpi->client.height());
  EXPECT_FALSE(window->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowMinimizeButtonHint);
  // Without it Windows gives the window a sizing border; other platforms ignore it.
  EXPECT_TRUE(window->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
#ifndef Q_OS_WIN
  // On Windows the window class has the program file's icon.
  EXPECT_FALSE(window->windowIcon().isNull());
#endif

  const auto* help = find<QMenu>("mnuHelp");
  EXPECT_EQ(help->title(), u"Помощь"_s);
  ASSERT_EQ(help->actions().size(), 1);
  EXPECT_EQ(help->actions()[0]->objectName(), u"mnuAbout"_s);
  EXPECT_EQ(help->actions()[0]->text(), u"О программе"_s);
  EXPECT_TRUE(help->actions()[0]->shortcut().isEmpty());
}

TEST_F(Window, CaptionsFitTheirBoxes) {
  const auto* label1 = find<QLabel>("Label1");
  const QFontMetrics metrics(label1->font());
  EXPECT_LE(metrics.height(), scaled(13));
  EXPECT_LE(metrics.horizontalAdvance(label1->text()), scaled(41));
  for (const char* name : {"Label2", "Label3"}) {
    const auto* label = find<QLabel>(name);
    EXPECT_LT(label->x() + metrics.horizontalAdvance(label->text()), scaled(100)) << name;
  }

  const auto* tip = find<QLabel>("lbltip1");
  const QFontInfo tipFace(tip->font());
  EXPECT_TRUE(tipFace.family() == u"MS Sans Serif"_s || tipFace.family() == u"Tahoma"_s ||
              tipFace.family() == u"Liberation Sans"_s)
      << tipFace.family().toStdString();
  EXPECT_TRUE(tipFace.bold());
  const QFontMetrics tipMetrics(tip->font());
  EXPECT_LE(tipMetrics.height(), tip->height());
  // The longest tip's letters, to their last pixel, within the label: a face
  // whose advance runs past the end by the last mark's bearing (wine's
  // Tahoma Bold, by one pixel) still shows every letter whole.
  const QRect longest = tipMetrics.boundingRect(u"Митинг, восстание или революция!"_s);
  EXPECT_GE(longest.left(), 0);
  EXPECT_LT(longest.right(), tip->width());
}

// A dark desktop theme's palette: light text on dark grey.
QPalette DarkTheme() {
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2D, 0x2D, 0x2D));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
  }
  dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  return dark;
}

TEST_F(Window, KeepsDarkTextOnTheLightFormWhateverTheTheme) {
  const QPalette theme = QApplication::palette();
  struct RestoreTheme {
    QPalette theme;
    ~RestoreTheme() { QApplication::setPalette(theme); }
  } restore{theme};
  // A window made under the dark theme, and one that meets it later.
  for (const bool madeUnderIt : {true, false}) {
    SCOPED_TRACE(madeUnderIt ? "made under a dark theme" : "made before the theme changed");
    QApplication::setPalette(madeUnderIt ? DarkTheme() : theme);
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
    QApplication::setPalette(DarkTheme());

    const QColor form = window->centralWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(form, QColor(0xE0, 0xE0, 0xE0));
    for (const char* name : {"Label1", "Label2", "Label3", "lbltip1", "lbltip2"}) {
      const QWidget* label = find<QWidget>(name);
      EXPECT_GE(Contrast(label->palette().color(label->foregroundRole()), form), 4.5) << name;
    }
    // The boxes, the list, its open list and the button.
    QWidget* list = find<QComboBox>("lstlev")->view();
    for (const QWidget* control : {find<QWidget>("txtG"), find<QWidget>("txtK"),
                                   find<QWidget>("lstlev"), list, find<QWidget>("CmdCalc")}) {
      const std::string name =
          control == list ? "lstlev's open list" : control->objectName().toStdString();
      const QPalette& palette = control->palette();
      EXPECT_GE(Contrast(palette.color(QPalette::Text), palette.color(QPalette::Base)), 4.5)
          << name;
      EXPECT_GE(Contrast(palette.color(QPalette::ButtonText), palette.color(QPalette::Button)), 4.5)
          << name;
      // One light look for the boxes, the list and the button.
      EXPECT_GT(palette.color(QPalette::Base).lightness(), 200) << name;
      EXPECT_GT(palette.color(QPalette::Button).lightness(), 200) << name;
    }
  }
}

TEST_F(Window, EveryTextReadsOnItsBackground) {
  load();
  showActive();
  // The picture is in the screen's pixels, of which a point of the form may be several.
  const QImage picture = window->grab().toImage();
  EXPECT_TRUE(
      testing::WindowColoursRead(picture, picture.devicePixelRatio() * window->FormDpi() / 96.0));
}

// Which style Qt took, where the run says which one the system gives, as the
// Windows build's test of each Windows version does; the other runs leave it
// out.
TEST(WindowStyle, IsTheOneTheSystemGives) {
  const QString expected = qEnvironmentVariable("DRINKCALC_EXPECTED_STYLE");
  if (expected.isEmpty()) GTEST_SKIP() << "DRINKCALC_EXPECTED_STYLE names no style";
  EXPECT_EQ(QApplication::style()->name().toStdString(), expected.toStdString());
}

// And the scale, as the DPI that the system gives, where the run says which.
TEST(WindowStyle, IsDrawnAtTheScaleTheSystemGives) {
  const int expected = qEnvironmentVariableIntValue("DRINKCALC_EXPECTED_DPI");
  if (expected == 0) GTEST_SKIP() << "DRINKCALC_EXPECTED_DPI names no DPI";
  EXPECT_EQ(qRound(96 * QGuiApplication::primaryScreen()->devicePixelRatio()), expected);
}

TEST_F(Window, BoxesContextMenuIsInRussian) {
  // The system's, or the one beside a Windows program.
  const QString translation = QtTranslationsFolder() + u"/qtbase_ru.qm"_s;
  if (!QFile::exists(translation)) {
    GTEST_SKIP() << "Qt's translation is not installed: " << translation.toStdString();
  }
  const std::unique_ptr<QMenu> menu(find<QLineEdit>("txtG")->createStandardContextMenu());
  int items = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++items;
    const QString text = action->text().section(u'\t', 0, 0);  // the shortcut stays Latin
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.script() == QChar::Script_Cyrillic;
    })) << text.toStdString();
    EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.script() == QChar::Script_Latin;
    })) << text.toStdString();
  }
  EXPECT_GE(items, 6);
}

TEST_F(Window, TabsThroughTheBoxesTheButtonAndTheList) {
  showActive();
  const char* const order[] = {"txtG", "txtK", "CmdCalc", "lstlev", "txtG"};
  EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtG"));
  for (std::size_t i = 1; i < std::size(order); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(order[i])) << order[i];
  }
  for (std::size_t i = std::size(order) - 1; i > 0; --i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), find<QWidget>(order[i - 1])) << order[i - 1];
  }
}

TEST_F(Window, NamesEachBoxByItsCaptionForScreenReaders) {
  EXPECT_EQ(find<QWidget>("txtG")->accessibleName(), u"Градус:"_s);
  EXPECT_EQ(find<QWidget>("txtK")->accessibleName(), u"Кол-во человек:"_s);
  EXPECT_EQ(find<QWidget>("lstlev")->accessibleName(), u"Ваш уровень:"_s);
  EXPECT_EQ(find<QLabel>("Label2")->buddy(), find<QWidget>("txtK"));
}

TEST_F(Window, OffersTheThreeLevelsWithNoneSelected) {
  const auto* list = find<QComboBox>("lstlev");
  EXPECT_FALSE(list->isEditable());
  EXPECT_EQ(list->currentIndex(), -1);
  EXPECT_EQ(list->currentText(), QString());
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->itemText(0), u"Начинающий"_s);
  EXPECT_EQ(list->itemText(1), u"Любитель"_s);
  EXPECT_EQ(list->itemText(2), u"Алкаголик"_s);
}

}  // namespace
}  // namespace drinkcalc
