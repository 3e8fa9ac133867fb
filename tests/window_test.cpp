// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "contrast.h"
#include "offscreen.h"
#include "rules/volume.h"
#include "window/author.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/message_texts.h"
#include "window/qt_text.h"
#include "window/regional_settings.h"
#include "window/settled_release.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;
using drinkcalc::testing::Contrast;

// Records what would have been shown, and whether any window was visible then.
class RecordingPresenter : public MessagePresenter {
 public:
  // The request is stored by value, so a test can still compare its title, prompt and style after
  // the call that presented it has returned.
  struct Shown {
    MessageRequest request;
    bool windowVisible;
  };

  // Returns at once and opens no box, so a calculation or a start-up that presents a message runs
  // straight through and the test can read the record on its next line. The parent widget is
  // ignored.
  void Present(const MessageRequest& request, QWidget*) override {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Visibility is taken over all top-level widgets at the moment of the call, because by the
    // time a test looks, the window may have been shown.
    shown.push_back({request, std::any_of(windows.begin(), windows.end(),
                                          [](const QWidget* w) { return w->isVisible(); })});
  }

  // Grows in the order of presentation and is emptied by the tests themselves: after load() it
  // already holds the start-up warning, so a test that counts later messages clears it first.
  std::vector<Shown> shown;
};

// The number comes in as finished text, decimal separator included, so the caller decides how it
// is written: u"1" for one litre, or u"0" + separator + u"5" for half a litre.
std::u16string ResultPrompt(std::u16string_view number) {
  return u"Необходимо " + std::u16string(number) + u" литр(а) указанного напитка.";
}

// Each test gets a fresh window and an empty record. SetUp() uses the constructor alone; a test
// that needs the start-up steps replaces that window through load().
class Window : public ::testing::Test {
 protected:
  // A window made by the constructor presents no message, has 40 and 2 in its boxes, no level
  // chosen and an empty strength tip. Tests rely on this starting state, for example when they
  // calculate without filling in the boxes.
  void SetUp() override {
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
  }

  // The window as the program starts it.
  void load() { window = MainWindow::Load(presenter, RegionalSettingsOf(QLocale::system())); }

  // A modal box left open by one test would block input to the windows of the tests after it, so
  // the culprit is reported here.
  void TearDown() override { EXPECT_EQ(QApplication::activeModalWidget(), nullptr); }

  // Looks the control up by object name and type among all descendants of the window. A wrong name
  // or type is reported with the name, but the test goes on and the caller receives null.
  template <typename Control>
  Control* find(const char* name) const {
    auto* control = window->findChild<Control*>(QLatin1StringView(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Tests that depend on focus need this: QApplication::focusWidget() gives a widget only while
  // one of the application's windows is active, and activation arrives asynchronously, hence the
  // wait.
  void showActive() {
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  }

  // The DPI the window's places follow: the screen's logical DPI, 96 unless
  // the test runs with Qt's scaling off and QT_FONT_DPI set, or less where
  // the form would not fit the screen.
  int dpi() const { return qRound(window->formDpi()); }
  // A length or a place at 96 dpi on this screen: each edge scaled, rounded.
  int scaled(int pixels) const { return static_cast<int>(std::lround(pixels * dpi() / 96.0)); }
  // Both edges are scaled and the size is their difference, so neighbours that touch at 96 dpi
  // still touch. A box at y 13 and 19 high at 144 dpi runs from 19.5, rounded to 20, to 48 and is
  // 28 high, while scaling 19 by itself would give 29. The one-pixel step back is there because
  // QRect's two-point constructor takes the bottom right pixel as part of the rectangle.
  QRect scaled(const QRect& place) const {
    const QPoint topLeft(scaled(place.x()), scaled(place.y()));
    return {topLeft, QPoint(scaled(place.x() + place.width()), scaled(place.y() + place.height())) -
                         QPoint(1, 1)};
  }

  // The window takes a key's release as real only once no press of the same
  // key has followed it for a moment.
  static void settle() { QTest::qWait(static_cast<int>(2 * kRepeatPressWithin.count())); }

  QString tip1() const { return find<QLabel>("lbltip1")->text(); }
  QString tip2() const { return find<QLabel>("lbltip2")->text(); }

  // Declared before the window, so it is destroyed after it: the window is handed this presenter
  // and must not outlive it.
  RecordingPresenter presenter;
  std::unique_ptr<MainWindow> window;
};

TEST_F(Window, PlacesEveryControlWhereTheTableSaysAtTheScreensDpi) {
  struct Place {
    const char* name;
    QRect geometry;  // at 96 dpi
  };
  // Line1 starts 4 pixels left of the form and ends at -4 + 544 = 540, the client area's full
  // width at 96 dpi, so its left end is hidden beyond the edge.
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
    // The width of 1 is arbitrary, as just the corner and the height of this rectangle are
    // compared; the width is checked against the size hint below.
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
  // These sizes are written out rather than computed with scaled(), so they check the rounding
  // independently. At 120 dpi the client height is 98 * 1.25 = 122.5, rounded up to 123, and the
  // button's edges at 412 and 533 go to 515 and 666, which makes it 151 wide.
  const AtDpi sizes[] = {
      {96, {540, 98}, {412, 8, 121, 85}},
      {120, {675, 123}, {515, 10, 151, 106}},
      {144, {810, 147}, {618, 12, 182, 128}},
      {192, {1080, 196}, {824, 16, 242, 170}},
  };
  const auto atDpi = std::find_if(std::begin(sizes), std::end(sizes),
                                  [this](const AtDpi& row) { return row.dpi == dpi(); });
  // A DPI that has no row must stop the test here, since the lines below dereference the row
  // found.
  ASSERT_NE(atDpi, std::end(sizes)) << "no sizes for " << dpi() << " dpi";
  EXPECT_EQ(window->windowTitle(), u"Программа для расчета необходимого обьема выпивки"_s);
  QWidget* client = window->centralWidget();
  EXPECT_EQ(client->size(), atDpi->client);
  EXPECT_EQ(find<QWidget>("CmdCalc")->geometry(), atDpi->button);
  EXPECT_TRUE(client->autoFillBackground());
  EXPECT_EQ(client->palette().color(QPalette::Window), QColor(0xE0, 0xE0, 0xE0));
  for (const char* name : {"Label1", "Label2", "Label3", "lbltip1", "lbltip2"}) {
    // A label that filled its own background could cover the form's grey with another colour.
    EXPECT_FALSE(find<QLabel>(name)->autoFillBackground()) << name;
  }

  window->show();
  // Window height and size limits are read after the window is exposed, when the layout of the
  // menu bar above the client area has been carried out.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  // Equal minimum and maximum sizes are what keep the user from resizing the window.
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
  // Stops the test on any other count, because the lines below index the first action directly.
  ASSERT_EQ(help->actions().size(), 1);
  EXPECT_EQ(help->actions()[0]->objectName(), u"mnuAbout"_s);
  EXPECT_EQ(help->actions()[0]->text(), u"О программе"_s);
  EXPECT_TRUE(help->actions()[0]->shortcut().isEmpty());
}

TEST_F(Window, CaptionsFitTheirBoxes) {
  const auto* label1 = find<QLabel>("Label1");
  // Label1's metrics also serve for Label2 and Label3 below, so the check assumes that the three
  // share one font.
  const QFontMetrics metrics(label1->font());
  EXPECT_LE(metrics.height(), scaled(13));
  EXPECT_LE(metrics.horizontalAdvance(label1->text()), scaled(41));
  for (const char* name : {"Label2", "Label3"}) {
    const auto* label = find<QLabel>(name);
    // The text boxes and the list begin at x = 100 at 96 dpi, so a caption has to end before that
    // edge. label->x() is already in screen pixels and is not scaled again.
    EXPECT_LT(label->x() + metrics.horizontalAdvance(label->text()), scaled(100)) << name;
  }

  const auto* tip = find<QLabel>("lbltip1");
  // QFontInfo describes the font that was really matched, not the one asked for, so a silent
  // substitution by some other family fails the test.
  const QFontInfo tipFace(tip->font());
  EXPECT_TRUE(tipFace.family() == u"MS Sans Serif"_s || tipFace.family() == u"Tahoma"_s ||
              tipFace.family() == u"Liberation Sans"_s)
      << tipFace.family().toStdString();
  EXPECT_TRUE(tipFace.bold());
  const QFontMetrics tipMetrics(tip->font());
  EXPECT_LE(tipMetrics.height(), tip->height());
  // The width is measured with a long tip, the one a group of 100 people gets, in the tip's own
  // bold font, because bold text runs wider than the captions' face.
  EXPECT_LE(tipMetrics.horizontalAdvance(u"Митинг, восстание или революция!"_s), tip->width());
}

// A dark desktop theme's palette: light text on dark grey.
QPalette DarkTheme() {
  // This constructor takes the button and window colours and derives the other roles from them.
  // The text roles and the base are then set explicitly, so the test does not hang on how Qt
  // derives them.
  QPalette dark(QColor(0x35, 0x35, 0x35), QColor(0x2D, 0x2D, 0x2D));
  for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    dark.setColor(role, QColor(0xF0, 0xF0, 0xF0));
  }
  dark.setColor(QPalette::Base, QColor(0x1E, 0x1E, 0x1E));
  return dark;
}

TEST_F(Window, KeepsDarkTextOnTheLightFormWhateverTheTheme) {
  const QPalette theme = QApplication::palette();
  // The palette belongs to the whole application, so it is put back by a destructor, which runs
  // however the test ends and keeps the dark theme out of later tests.
  struct RestoreTheme {
    QPalette theme;
    ~RestoreTheme() { QApplication::setPalette(theme); }
  } restore{theme};
  // A window made under the dark theme, and one that meets it later.
  for (const bool madeUnderIt : {true, false}) {
    SCOPED_TRACE(madeUnderIt ? "made under a dark theme" : "made before the theme changed");
    // In the first pass the window is built when the palette is already dark; in the second it is
    // built under the original palette and meets the dark one through the call after its
    // construction.
    QApplication::setPalette(madeUnderIt ? DarkTheme() : theme);
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
    QApplication::setPalette(DarkTheme());

    const QColor form = window->centralWidget()->palette().color(QPalette::Window);
    EXPECT_EQ(form, QColor(0xE0, 0xE0, 0xE0));
    for (const char* name : {"Label1", "Label2", "Label3", "lbltip1", "lbltip2"}) {
      const QWidget* label = find<QWidget>(name);
      // The label is asked which role it paints its text with, so the check holds even if a label
      // uses a role other than WindowText.
      EXPECT_GE(Contrast(label->palette().color(label->foregroundRole()), form), 4.5) << name;
    }
    // The boxes, the list, its open list and the button.
    QWidget* list = find<QComboBox>("lstlev")->view();
    // The open list is a widget of its own with its own palette, so the combo box being right does
    // not prove that its list is.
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

TEST_F(Window, BoxesContextMenuIsInRussian) {
  // The system's, or the one a Windows build carries.
  const QString translation =
      QLibraryInfo::path(QLibraryInfo::TranslationsPath) + u"/qtbase_ru.qm"_s;
  if (!QFile::exists(translation) && !QFile::exists(u":/translations/qtbase_ru.qm"_s)) {
    GTEST_SKIP() << "Qt's translation is not installed: " << translation.toStdString();
  }
  // createStandardContextMenu() hands ownership of the menu to the caller, so the unique_ptr has
  // to delete it.
  const std::unique_ptr<QMenu> menu(find<QLineEdit>("txtG")->createStandardContextMenu());
  int items = 0;
  for (const QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    ++items;
    // Qt puts the shortcut after a tab in the action's text. Without cutting it off, the letters
    // of a shortcut such as Ctrl+Z would fail the check for Latin script below.
    const QString text = action->text().section(u'\t', 0, 0);  // the shortcut stays Latin
    // Punctuation, spaces and the mnemonic's ampersand belong to neither script, so the two checks
    // together ask for at least one Cyrillic letter and no Latin one.
    EXPECT_TRUE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.script() == QChar::Script_Cyrillic;
    })) << text.toStdString();
    EXPECT_FALSE(std::any_of(text.begin(), text.end(), [](QChar c) {
      return c.script() == QChar::Script_Latin;
    })) << text.toStdString();
  }
  // With an empty menu the loop would check nothing and pass, so a minimum number of items is
  // required.
  EXPECT_GE(items, 6);
}

TEST_F(Window, TabsThroughTheBoxesTheButtonAndTheList) {
  showActive();
  // The first box stands at both ends, so the forward loop also checks the wrap from the list back
  // to txtG, and the backward loop checks the wrap from txtG to the list.
  const char* const order[] = {"txtG", "txtK", "CmdCalc", "lstlev", "txtG"};
  EXPECT_EQ(QApplication::focusWidget(), find<QWidget>("txtG"));
  for (std::size_t i = 1; i < std::size(order); ++i) {
    // The key goes to whichever widget has the focus now, so each step starts from where the
    // previous one really ended.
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

// This is the state the constructor leaves. The start-up through load() goes on to choose the
// second level, which another test checks.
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

TEST_F(Window, KeyReleaseInABoxRunsItsTipRule) {
  auto* strength = find<QLineEdit>("txtG");
  auto* people = find<QLineEdit>("txtK");
  // The strength box starts with 40 and has room for two characters, so it must be emptied before
  // anything can be typed.
  strength->clear();
  QTest::keyClicks(strength, u"9"_s);
  settle();
  EXPECT_EQ(tip1(), u"Крепкое пиво"_s);
  QTest::keyClick(strength, Qt::Key_Backspace);
  settle();
  EXPECT_EQ(tip1(), QString());
  QTest::keyClicks(strength, u"ab"_s);
  settle();
  EXPECT_EQ(strength->text(), u"ab"_s);  // the boxes filter nothing
  EXPECT_EQ(tip1(), QString());

  people->clear();
  QTest::keyClicks(people, u"1000"_s);  // the fourth character is refused
  settle();
  EXPECT_EQ(people->text(), u"100"_s);
  EXPECT_EQ(tip2(), u"Митинг, восстание или революция!"_s);

  // A change without a key release leaves the tip; any released key, even
  // one that changes nothing, runs the rule again.
  strength->setText(u"20"_s);
  settle();
  EXPECT_EQ(tip1(), QString());
  // The Left key alters no text, yet its release makes the tip catch up with the 20 set above.
  QTest::keyClick(strength, Qt::Key_Left);
  settle();
  EXPECT_EQ(tip1(), u"Портвейн!"_s);
  people->setText(u"3"_s);
  QTest::keyClick(people, Qt::Key_Shift);
  settle();
  EXPECT_EQ(tip2(), u"Друзья"_s);
}

TEST_F(Window, AHeldKeyUpdatesTheTipOnlyWhenReleased) {
  // Qt marks a repeat's release as such, or on X11 now and then as real, but
  // then the repeat's press follows it at once.
  for (const bool markedReal : {false, true}) {
    SCOPED_TRACE(markedReal ? "a repeat's release marked as real" : "repeats marked as such");
    // A new window for each pass, so the text and tip of the first pass cannot hide a failure in
    // the second.
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
    auto* strength = find<QLineEdit>("txtG");
    strength->clear();
    QTest::keyPress(strength, Qt::Key_5);
    // With markedReal the auto-repeat flag is false, so this event looks just like the user
    // letting go. What tells them apart is the press sent right after it.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, u"5"_s,
                       /*autorep=*/!markedReal);
    QApplication::sendEvent(strength, &repeated);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, u"5"_s, /*autorep=*/!markedReal);
    QApplication::sendEvent(strength, &again);
    settle();  // the key is still down
    // Both presses were typed, yet the tip is still empty: the release between them was not taken
    // as the end of the key press, although more than the waiting time has passed.
    EXPECT_EQ(strength->text(), u"55"_s);
    EXPECT_EQ(tip1(), QString());
    // No press follows this release, so after the wait it counts as real and the rule runs once on
    // the final 55.
    QTest::keyRelease(strength, Qt::Key_5);
    settle();
    EXPECT_EQ(tip1(), u"Самогон?"_s);
  }
}

TEST_F(Window, PasteIsCutToTheRoomLeftAndChangesNoTipWithoutAKey) {
  auto* strength = find<QLineEdit>("txtG");
  auto* people = find<QLineEdit>("txtK");
  QApplication::clipboard()->setText(u"12345"_s);
  strength->clear();
  // Calling paste() directly sends no key event, so the text changes from empty to 12 while the
  // tip stays as it was.
  strength->paste();  // as the box's context menu does
  settle();
  EXPECT_EQ(strength->text(), u"12"_s);
  EXPECT_EQ(tip1(), QString());

  people->setText(u"9"_s);
  // Puts the cursor at the end without selecting, so the paste adds to the 9 instead of replacing
  // it: two units of room are left, and 9 becomes 912.
  people->end(false);
  // Pasting from the keyboard does involve a key, so its release runs the tip rule on the new
  // text, unlike paste() above.
  QTest::keyClick(people, Qt::Key_V, Qt::ControlModifier);
  settle();
  EXPECT_EQ(people->text(), u"912"_s);
  EXPECT_EQ(tip2(), u"Тьма!"_s);
}

TEST_F(Window, PasteIsNeverCutBetweenTheHalvesOfACharacter) {
  // Walks the text by UTF-16 units. A high half followed by a low half counts as one character and
  // both are stepped over; a half met in any other position means that a character was cut.
  const auto holdsWholeCharacters = [](const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
        ++i;
      } else if (text[i].isSurrogate()) {
        return false;
      }
    }
    return true;
  };
  struct Case {
    const char* box;
    QString pasted;
    QString kept;  // in a box emptied first
  };
  // Room is counted in UTF-16 units, two in txtG and three in txtK, and each emoji takes two.
  // Pasting 5 and an emoji into txtG would need three units, and a plain cut at two would leave
  // half an emoji, so 5 alone is kept. In txtK, 1 and an emoji fit exactly, while of two emoji the
  // second would be split and is dropped whole.
  const Case cases[] = {
      {"txtG", u"5😀"_s, u"5"_s},  {"txtK", u"12😀"_s, u"12"_s}, {"txtG", u"😀5"_s, u"😀"_s},
      {"txtK", u"1😀"_s, u"1😀"_s}, {"txtK", u"😀😀"_s, u"😀"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box + (u": "_s + c.pasted).toStdString());
    auto* box = find<QLineEdit>(c.box);
    box->clear();
    QApplication::clipboard()->setText(c.pasted);
    box->paste();
    EXPECT_EQ(box->text(), c.kept);
    EXPECT_TRUE(holdsWholeCharacters(box->text()));
  }
  // Typed into the last unit of room, a character that takes two is refused.
  auto* strength = find<QLineEdit>("txtG");
  strength->setText(u"4"_s);
  strength->end(false);
  // One key press that carries both halves of the character as its text, sent while the box holds
  // one unit and has room for one more.
  QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"😀"_s);
  QApplication::sendEvent(strength, &emoji);
  EXPECT_EQ(strength->text(), u"4"_s);
  // The refused character must not use up the last unit: an ordinary digit still fits and its
  // release sets the tip for 40.
  QTest::keyClick(strength, Qt::Key_0);
  settle();
  EXPECT_EQ(strength->text(), u"40"_s);
  EXPECT_EQ(tip1(), u"Водка!"_s);
}

TEST_F(Window, EnterClickAndSpaceCalculateFromEveryPlace) {
  // A level has to be chosen, because a calculation without one presents no message and there
  // would be nothing to count.
  find<QComboBox>("lstlev")->setCurrentIndex(1);
  showActive();
  // Requires exactly one message and then clears the record, so each key or click is judged alone.
  // A key handled twice, say by the control and again by the window, would show up as two
  // messages.
  const auto expectOneResult = [this](const char* how) {
    ASSERT_EQ(presenter.shown.size(), 1u) << how;
    EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"1")) << how;
    EXPECT_EQ(presenter.shown[0].request.title, u"Расчет завершен") << how;
    presenter.shown.clear();
  };
  for (const char* name : {"txtG", "txtK", "lstlev", "CmdCalc"}) {
    // Return is the main key and Enter the one on the numeric keypad; Qt reports them as different
    // keys, so both are tried.
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter}) {
      QTest::keyClick(find<QWidget>(name), key);
      expectOneResult(name);
    }
  }
  auto* button = find<QPushButton>("CmdCalc");
  QTest::mouseClick(button, Qt::LeftButton);
  expectOneResult("click");
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Space);
  expectOneResult("space");
  EXPECT_EQ(window->readings().G, 40);
  EXPECT_EQ(window->readings().K, 2);
}

TEST_F(Window, EscRunsNothingAndClosesNothing) {
  // With a level chosen, a calculation started by Esc would leave a message in the record, so the
  // empty record below really proves that none ran.
  find<QComboBox>("lstlev")->setCurrentIndex(1);
  showActive();
  for (const char* name : {"txtG", "txtK", "lstlev", "CmdCalc"}) {
    QTest::keyClick(find<QWidget>(name), Qt::Key_Escape);
  }
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_TRUE(window->isVisible());
}

TEST_F(Window, WritesTheResultWithTheSystemDecimalSeparator) {
  find<QComboBox>("lstlev")->setCurrentIndex(0);
  window->CmdCalc_Click();
  ASSERT_EQ(presenter.shown.size(), 1u);
  // Read from the same system locale that SetUp() gives the window, so the test holds under any
  // locale. With 40 and 2 in the boxes the first level gives half a litre.
  const std::u16string separator = QLocale::system().decimalPoint().toStdU16String();
  EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"0" + separator + u"5"));
}

TEST_F(Window, NoLevelGivesNoMessageAndCalculatingChangesNoTipOrBox) {
  load();
  presenter.shown.clear();
  find<QComboBox>("lstlev")->setCurrentIndex(-1);
  find<QLineEdit>("txtG")->setText(u"0"_s);
  window->CmdCalc_Click();
  // With a level chosen, a strength of 0 presents an error, as the next test shows. Without one no
  // message appears, though the boxes are still read, which is why G is 0 below.
  EXPECT_TRUE(presenter.shown.empty());
  EXPECT_EQ(window->readings().G, 0);
  // The tip still belongs to the 40 from the start-up: neither setText() nor the calculation runs
  // the tip rule.
  EXPECT_EQ(tip1(), u"Водка!"_s);
  EXPECT_EQ(tip2(), u"Неразлучные друзья"_s);
  EXPECT_EQ(find<QLineEdit>("txtG")->text(), u"0"_s);
}

TEST_F(Window, ACalculationThatCannotBeDoneShowsAWarningAndTheWindowGoesOn) {
  struct Case {
    const char16_t* strength;
    const char16_t* people;
    const char16_t* prompt;
  };
  // An empty people box is read as zero, so it gets the same message as a strength of 0. The text
  // 9e9 fits the three characters of the box, yet is a number too large to be read into K.
  const Case cases[] = {
      {u"0", u"2",
       u"Невозможно выполнить расчет: градус и количество человек должны быть отличны от нуля."},
      {u"40", u"",
       u"Невозможно выполнить расчет: градус и количество человек должны быть отличны от нуля."},
      {u"40", u"9e9", u"Невозможно выполнить расчет: слишком большое число."},
  };
  find<QComboBox>("lstlev")->setCurrentIndex(1);
  for (const Case& c : cases) {
    find<QLineEdit>("txtG")->setText(ToQString(c.strength));
    find<QLineEdit>("txtK")->setText(ToQString(c.people));
    window->CmdCalc_Click();
    ASSERT_EQ(presenter.shown.size(), 1u);
    EXPECT_EQ(presenter.shown[0].request.prompt, c.prompt);
    EXPECT_EQ(presenter.shown[0].request.title, u"Ошибка");
    EXPECT_EQ(presenter.shown[0].request.style, MessageStyle::Exclamation);
    presenter.shown.clear();
  }
  // The overflowing people reading kept the old K.
  EXPECT_EQ(window->readings().G, 40);
  // The 0 comes from the empty box of the second case; the third case failed while reading and
  // left it alone.
  EXPECT_EQ(window->readings().K, 0);
  find<QLineEdit>("txtK")->setText(u"2"_s);
  window->CmdCalc_Click();
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"1"));
}

TEST_F(Window, StartUpWarnsFirstThenSetsBothTipsAndTheLevel) {
  load();
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].request, StartupWarning());
  // The window was still hidden when the warning was presented, and it is hidden after load() too:
  // showing it is left to the caller.
  EXPECT_FALSE(presenter.shown[0].windowVisible);
  EXPECT_FALSE(window->isVisible());
  EXPECT_EQ(tip1(), u"Водка!"_s);
  EXPECT_EQ(tip2(), u"Неразлучные друзья"_s);
  EXPECT_EQ(find<QComboBox>("lstlev")->currentText(), u"Любитель"_s);
}

TEST_F(Window, AboutShowsTheSameMessageEachTimeAndChangesNothing) {
  load();
  presenter.shown.clear();
  showActive();
  auto* about = find<QAction>("mnuAbout");
  // Triggered twice to show that the first message leaves nothing behind that would change or
  // suppress the second.
  about->trigger();
  about->trigger();
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[0].request, AboutMessage());
  EXPECT_EQ(presenter.shown[1].request, AboutMessage());
  EXPECT_EQ(tip1(), u"Водка!"_s);
  EXPECT_EQ(tip2(), u"Неразлучные друзья"_s);
  EXPECT_EQ(find<QComboBox>("lstlev")->currentText(), u"Любитель"_s);
  EXPECT_EQ(find<QLineEdit>("txtG")->text(), u"40"_s);
}

TEST(Messages, StartupWarningAndAboutHaveTheirLinesExactly) {
  const MessageRequest warning = StartupWarning();
  EXPECT_EQ(warning.title, u"Предупреждение");
  EXPECT_EQ(warning.style, MessageStyle::Information);
  EXPECT_EQ(warning.prompt,
            u"ПРЕДУПРЕЖДЕНИЕ\r\n\r\nРасчет ведется с условием не дворовой пьянки, а культурного "
            u"времяпровождения с обильной пищей.\r\nАвтор не несет ответственности за ущерб "
            u"принесенный здоровью из-за неверных расчетов программы.");

  const MessageRequest about = AboutMessage();
  EXPECT_EQ(about.title, u"О программе");
  EXPECT_EQ(about.style, MessageStyle::Information);
  // The author's texts are the configured ones.
  EXPECT_EQ(about.prompt, u"Программа написана " + std::u16string(kAuthorInstrumental) + u" aka " +
                              std::u16string(kAuthorNickname) +
                              u".\r\nИспользован расчет методом ТАРВИК.\r\n"
                              u"С предложениями и пожеланиями пишите на " +
                              std::u16string(kContactEmail) + u"\r\n\r\nПриятных вам пьянок!");
}

TEST(RegionalSettingsOf, TakesTheLocaleDecimalSeparator) {
  EXPECT_EQ(RegionalSettingsOf(QLocale::c()).decimalSeparator, u".");
  EXPECT_EQ(RegionalSettingsOf(QLocale(QLocale::Russian, QLocale::Russia)).decimalSeparator, u",");
  // The expected separator for the system locale follows LC_ALL: a comma for a value starting with
  // ru_RU, a point for any other value or none.
  const bool russian = qEnvironmentVariable("LC_ALL").startsWith(u"ru_RU"_s);
  EXPECT_EQ(RegionalSettingsOf(QLocale::system()).decimalSeparator, russian ? u"," : u".");
}

// What the presenter's real box showed, noted as it came up; the box is then
// closed with Esc.
struct SeenBox {
  // Stays false if no box came up before the deadline; the other fields then keep their defaults,
  // so callers check this one first.
  bool found = false;
  QImage icon;
  // A cache key identifies the picture's data: copies of one pixmap share it, and pixmaps created
  // separately get different ones, even if they look alike.
  qint64 iconKey = 0;
  qint64 buttonIconKey = 0;
  QList<QAbstractButton*>::size_type buttons = 0;
  bool ok = false;
  QString title;
  QString text;
};

// Present() blocks in the box's own event loop, so the looking is done by timers that fire inside
// that loop. The poll finds the box, copies what it shows and sends Esc, which closes the box and
// lets Present() return. Both timers are local, so none can fire after seen is gone.
SeenBox PresentAndSee(MessageBoxes& presenter, const MessageRequest& request) {
  SeenBox seen;
  // A box that never comes up ends the wait, and the test, in seconds rather
  // than at ctest's time-out.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] {
    ADD_FAILURE() << "no message box came up within 10 s";
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Rejecting the box ends its event loop, so Present() returns and the test fails instead of
      // hanging.
      if (auto* box = qobject_cast<QMessageBox*>(window)) box->reject();
    }
  });
  deadline.start(10'000);
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // The first ticks may come before the box is up, or find a modal widget of another kind; the
    // poll then simply tries again.
    if (box == nullptr) return;
    // Stopped before Esc is sent, so that a further tick cannot overwrite the record while the box
    // is closing.
    poll.stop();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
    // The values follow the order in which SeenBox declares its fields. A missing OK button gives
    // an icon key of 0 and ok = false.
    seen = {true,
            box->iconPixmap().toImage(),
            box->iconPixmap().cacheKey(),
            ok != nullptr ? ok->icon().cacheKey() : 0,
            box->buttons().size(),
            ok != nullptr,
            box->windowTitle(),
            box->text()};
    QTest::keyClick(box, Qt::Key_Escape);
  });
  poll.start();
  presenter.Present(request, nullptr);
  return seen;
}

TEST(MessageBoxes, ShowsARealModalBoxWithOneOkButton) {
  MessageBoxes presenter;
  const SeenBox seen = PresentAndSee(presenter, StartupWarning());

  ASSERT_TRUE(seen.found);
  const int size = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
  // Images are compared rather than cache keys, because the style may create a new pixmap here
  // whose key differs although the picture is the same.
  EXPECT_EQ(seen.icon, QApplication::style()
                           ->standardIcon(QStyle::SP_MessageBoxInformation)
                           .pixmap(QSize(size, size))
                           .toImage());
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.ok);
  EXPECT_EQ(seen.title, u"Предупреждение"_s);
  // The request separates lines with a carriage return and a line feed, while the box is expected
  // to show line feeds alone.
  EXPECT_EQ(seen.text, ToQString(StartupWarning().prompt).replace(u"\r\n"_s, u"\n"_s));
  EXPECT_FALSE(seen.text.contains(u'\r'));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A style makes its icons afresh each time, and each new icon leaves copies of
// its pictures in Qt's pixmap cache: every box would take memory for good.
TEST(MessageBoxes, GivesEveryBoxTheSameIcons) {
  // The name is taken when the object is created, before the style is replaced, and the destructor
  // sets that style again for the later tests.
  struct RestoreStyle {
    QString name = QApplication::style()->name();
    ~RestoreStyle() { QApplication::setStyle(name); }
  } restore;
  // setStyle() takes ownership of the new style and deletes the one it replaces, so nothing here
  // has to free it.
  QApplication::setStyle(new offscreen::DesktopStyle);
  MessageBoxes presenter;
  const SeenBox first = PresentAndSee(presenter, AboutMessage());
  // A box of another kind comes between the two equal ones, so the icons must be kept per kind:
  // remembering just the last one used would not pass.
  const SeenBox warning = PresentAndSee(presenter, CalculationError(RuntimeErrorKind::Overflow));
  const SeenBox second = PresentAndSee(presenter, AboutMessage());
  ASSERT_TRUE(first.found && warning.found && second.found);
  EXPECT_FALSE(first.icon.isNull());
  EXPECT_EQ(first.iconKey, second.iconKey);
  EXPECT_NE(first.iconKey, warning.iconKey);
  // Two buttons without icons would both have the key 0 and pass the comparison below, so an icon
  // must be there first.
  EXPECT_NE(first.buttonIconKey, 0);
  EXPECT_EQ(first.buttonIconKey, second.buttonIconKey);
}

// The icons belong to the style that made them: after the style is replaced,
// the boxes take the new one's. (The box's picture is drawn from the same
// file by both; the button keeps the icon itself.)
TEST(MessageBoxes, TakesTheIconsOfEachNewStyle) {
  struct RestoreStyle {
    QString name = QApplication::style()->name();
    ~RestoreStyle() { QApplication::setStyle(name); }
  } restore;
  MessageBoxes presenter;
  QApplication::setStyle(new offscreen::DesktopStyle);
  const SeenBox first = PresentAndSee(presenter, AboutMessage());
  // A second object of the same class, so the class and the name of the style stay the same. A
  // presenter that recognised a style by these would go on using the icons of the deleted one.
  QApplication::setStyle(new offscreen::DesktopStyle);
  const SeenBox last = PresentAndSee(presenter, AboutMessage());
  ASSERT_TRUE(first.found && last.found);
  EXPECT_NE(first.buttonIconKey, last.buttonIconKey);
}

// As the platform's own boxes do, each box sounds its kind as it comes up:
// Asterisk for the information boxes, Exclamation for the error.
TEST(MessageBoxes, PlaysTheSoundOfEachBoxsKind) {
  std::vector<MessageSound> played;
  // The callback takes the place of real sound output and notes each sound in the order played.
  MessageBoxes presenter([&played](MessageSound sound) { played.push_back(sound); });
  Readings readings;
  const auto result = LitresNeeded(u"40", u"5", kLevels[0].name, readings, RegionalSettings{});
  ASSERT_TRUE(result.has_value());
  // Includes a real calculation result, so the list covers the start-up warning, the result, the
  // About text and an error, in the order expected below.
  for (const MessageRequest& request : {StartupWarning(), *result, AboutMessage(),
                                        CalculationError(RuntimeErrorKind::DivisionByZero)}) {
    EXPECT_TRUE(PresentAndSee(presenter, request).found);
  }
  EXPECT_EQ(played, (std::vector{MessageSound::Asterisk, MessageSound::Asterisk,
                                 MessageSound::Asterisk, MessageSound::Exclamation}));
}

}  // namespace
}  // namespace drinkcalc
