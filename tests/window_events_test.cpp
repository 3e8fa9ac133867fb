// SPDX-License-Identifier: MIT

// The window's events: keys and tips, pastes, calculations, the start-up and About.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "rules/volume.h"
#include "texts/message_texts.h"
#include "widgets/qt_text.h"
#include "window/main_window.h"
#include "window/regional_settings.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Keys go to a window that is never shown, since QTest delivers them straight to the box. Each
// check follows settle(), because a release counts as real only after a moment with no new press
// of that key; reading the tip sooner would find the old caption.
TEST_F(Window, KeyReleaseInABoxRunsItsTipRule) {
  auto* strength = find<QLineEdit>("txtG");
  auto* people = find<QLineEdit>("txtK");
  strength->clear();
  QTest::keyClicks(strength, u"9"_s);
  settle();
  EXPECT_EQ(tip1(), u"Крепкое пиво"_s);
  // Backspace empties the box, and its release runs the rule on the empty text, which clears the
  // caption left by 9.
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
  QTest::keyClick(strength, Qt::Key_Left);
  settle();
  EXPECT_EQ(tip1(), u"Портвейн!"_s);
  // setText alone would leave the tip for 100 in place; releasing Shift types nothing but still
  // makes the rule read the 3.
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
    // A fresh window for each pass, because the first one ends with a tip in lbltip1 and the check
    // for an empty tip in the second would fail.
    window = std::make_unique<MainWindow>(presenter, RegionalSettingsOf(QLocale::system()));
    auto* strength = find<QLineEdit>("txtG");
    strength->clear();
    QTest::keyPress(strength, Qt::Key_5);
    // The events are built by hand to control the auto-repeat flag. sendEvent delivers at once and
    // no event loop runs between this release and the next press, so the press arrives before the
    // release can settle.
    QKeyEvent repeated(QEvent::KeyRelease, Qt::Key_5, Qt::NoModifier, u"5"_s,
                       /*autorep=*/!markedReal);
    QApplication::sendEvent(strength, &repeated);
    QKeyEvent again(QEvent::KeyPress, Qt::Key_5, Qt::NoModifier, u"5"_s, /*autorep=*/!markedReal);
    QApplication::sendEvent(strength, &again);
    settle();  // the key is still down
    // The first press and the repeated one each typed a 5, so the text is 55 while the tip, which
    // waits for a settled release, is still empty.
    EXPECT_EQ(strength->text(), u"55"_s);
    EXPECT_EQ(tip1(), QString());
    QTest::keyRelease(strength, Qt::Key_5);
    settle();
    EXPECT_EQ(tip1(), u"Самогон?"_s);
  }
}

TEST_F(Window, PasteIsCutToTheRoomLeftAndChangesNoTipWithoutAKey) {
  auto* strength = find<QLineEdit>("txtG");
  auto* people = find<QLineEdit>("txtK");
  // The strength box has room for two characters, so 12345 becomes 12. The people box takes three
  // and already holds a 9, so the same clipboard adds just 12 there, giving 912.
  QApplication::clipboard()->setText(u"12345"_s);
  strength->clear();
  strength->paste();  // as the box's context menu does
  settle();
  EXPECT_EQ(strength->text(), u"12"_s);
  EXPECT_EQ(tip1(), QString());

  people->setText(u"9"_s);
  people->end(false);
  // Pasting by keyboard ends with a key release, so here the tip follows the new text, unlike
  // after the direct paste() above.
  QTest::keyClick(people, Qt::Key_V, Qt::ControlModifier);
  settle();
  EXPECT_EQ(people->text(), u"912"_s);
  EXPECT_EQ(tip2(), u"Тьма!"_s);
}

TEST_F(Window, PasteIsNeverCutBetweenTheHalvesOfACharacter) {
  // Walks the UTF-16 units: a high surrogate followed by a low one is skipped as a pair, and any
  // surrogate left on its own means a character was cut in half.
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
  // The emoji takes two UTF-16 units, and the boxes hold two (txtG) and three (txtK). So 5 and an
  // emoji, three units, keeps just the 5 in txtG, while 1 and an emoji fills txtK exactly. Of two
  // emoji, four units, the second is dropped whole, though one unit is still free.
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
  // The event carries the emoji as its text, as one key press. With 4 in the box one unit is left,
  // so nothing is inserted; the 0 typed next still fits and gives 40.
  QKeyEvent emoji(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"😀"_s);
  QApplication::sendEvent(strength, &emoji);
  EXPECT_EQ(strength->text(), u"4"_s);
  QTest::keyClick(strength, Qt::Key_0);
  settle();
  EXPECT_EQ(strength->text(), u"40"_s);
  EXPECT_EQ(tip1(), u"Водка!"_s);
}

TEST_F(Window, EnterClickAndSpaceCalculateFromEveryPlace) {
  find<QComboBox>("lstlev")->setCurrentIndex(1);
  showActive();
  // Clearing the record after each action makes the size of 1 mean one message per action, neither
  // none nor two. A failed ASSERT leaves just this lambda and skips the clearing, so later calls
  // then fail as well.
  const auto expectOneResult = [this](const char* how) {
    ASSERT_EQ(presenter.shown.size(), 1u) << how;
    EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"1")) << how;
    EXPECT_EQ(presenter.shown[0].request.title, testing::kResultTitle) << how;
    presenter.shown.clear();
  };
  for (const char* name : {"txtG", "txtK", "lstlev", "CmdCalc"}) {
    // Return is the main key and Enter the one on the keypad; Qt reports them as different keys.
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
  EXPECT_EQ(window->LastReadings().G, 40);
  EXPECT_EQ(window->LastReadings().K, 2);
}

TEST_F(Window, EscRunsNothingAndClosesNothing) {
  // A level is chosen so that an accidental calculation would show a message; with none selected
  // the empty record would prove nothing.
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
  // Taken from the same system locale that the fixture gives the window, so the expected text, 0.5
  // or 0,5, follows the machine running the test.
  const std::u16string separator = QLocale::system().decimalPoint().toStdU16String();
  EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"0" + separator + u"5"));
}

TEST_F(Window, NoLevelGivesNoMessageAndCalculatingChangesNoTipOrBox) {
  load();
  // Drops the start-up warning that load() recorded, so that the record holds just what the
  // calculation shows.
  presenter.shown.clear();
  find<QComboBox>("lstlev")->setCurrentIndex(-1);
  find<QLineEdit>("txtG")->setText(u"0"_s);
  window->CmdCalc_Click();
  EXPECT_TRUE(presenter.shown.empty());
  // The strength is read even though no level is selected: G becomes 0. The tips stay those of the
  // start-up, as neither setText nor the calculation runs their rules.
  EXPECT_EQ(window->LastReadings().G, 0);
  EXPECT_EQ(tip1(), u"Водка!"_s);
  EXPECT_EQ(tip2(), u"Неразлучные друзья"_s);
  EXPECT_EQ(find<QLineEdit>("txtG")->text(), u"0"_s);
}

TEST_F(Window, ACalculationThatCannotBeDoneShowsAWarningAndTheWindowGoesOn) {
  find<QComboBox>("lstlev")->setCurrentIndex(1);
  // All cases run in one window, so readings carry over from one to the next. The values of G and
  // K checked after the loop therefore depend on which cases the table has and in what order.
  for (const testing::ImpossibleCase& c : testing::kImpossibleCases) {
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
  EXPECT_EQ(window->LastReadings().G, 40);
  EXPECT_EQ(window->LastReadings().K, 0);
  // Only the number of people is put right; the strength is still the last case's text. The result
  // of 1 shows that a failed calculation does not block the next.
  find<QLineEdit>("txtK")->setText(u"2"_s);
  window->CmdCalc_Click();
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].request.prompt, ResultPrompt(u"1"));
}

TEST_F(Window, StartUpWarnsFirstThenSetsBothTipsAndTheLevel) {
  load();
  ASSERT_EQ(presenter.shown.size(), 1u);
  EXPECT_EQ(presenter.shown[0].request, StartupWarning());
  // The presenter noted this flag while the warning was being presented, so it proves the order:
  // the warning comes before any window is visible. The next check covers the moment after load()
  // returns, when showing the window is still left to the caller.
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
  about->trigger();
  about->trigger();
  // Two triggers must give two records; the ASSERT stops the test before an index could run past
  // the end of the list.
  ASSERT_EQ(presenter.shown.size(), 2u);
  EXPECT_EQ(presenter.shown[0].request, AboutMessage());
  EXPECT_EQ(presenter.shown[1].request, AboutMessage());
  EXPECT_EQ(tip1(), u"Водка!"_s);
  EXPECT_EQ(tip2(), u"Неразлучные друзья"_s);
  EXPECT_EQ(find<QComboBox>("lstlev")->currentText(), u"Любитель"_s);
  EXPECT_EQ(find<QLineEdit>("txtG")->text(), u"40"_s);
}

}  // namespace
}  // namespace drinkcalc
