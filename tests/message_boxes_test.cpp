// SPDX-License-Identifier: MIT

// The fixed message texts, the locale's settings, and the real message boxes.

#include "window/message_boxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <vector>

#include "offscreen.h"
#include "rules/volume.h"
#include "texts/author.h"
#include "texts/message_texts.h"
#include "widgets/qt_text.h"
#include "window/regional_settings.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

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
  const bool russian = qEnvironmentVariable("LC_ALL").startsWith(u"ru_RU"_s);
  EXPECT_EQ(RegionalSettingsOf(QLocale::system()).decimalSeparator, russian ? u"," : u".");
}

// What the presenter's real box showed, noted as it came up; the box is then
// closed with Esc.
struct SeenBox {
  bool found = false;
  QImage icon;
  qint64 iconKey = 0;
  qint64 buttonIconKey = 0;
  QList<QAbstractButton*>::size_type buttons = 0;
  bool ok = false;
  QString title;
  QString text;
};

SeenBox PresentAndSee(MessageBoxes& presenter, const MessageRequest& request) {
  SeenBox seen;
  // A box that never comes up ends the wait, and the test, in seconds rather
  // than at ctest's time-out.
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [] {
    ADD_FAILURE() << "no message box came up within 10 s";
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* box = qobject_cast<QMessageBox*>(window)) box->reject();
    }
  });
  deadline.start(10'000);
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&seen, &poll] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr) return;
    poll.stop();
    QAbstractButton* ok = box->button(QMessageBox::Ok);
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
  EXPECT_EQ(seen.icon, QApplication::style()
                           ->standardIcon(QStyle::SP_MessageBoxInformation)
                           .pixmap(QSize(size, size))
                           .toImage());
  EXPECT_EQ(seen.buttons, 1);
  EXPECT_TRUE(seen.ok);
  EXPECT_EQ(seen.title, u"Предупреждение"_s);
  EXPECT_EQ(seen.text, ToQString(StartupWarning().prompt).replace(u"\r\n"_s, u"\n"_s));
  EXPECT_FALSE(seen.text.contains(u'\r'));
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// A style makes its icons afresh each time, and each new icon leaves copies of
// its pictures in Qt's pixmap cache: every box would take memory for good.
TEST(MessageBoxes, GivesEveryBoxTheSameIcons) {
  struct RestoreStyle {
    QString name = QApplication::style()->name();
    ~RestoreStyle() { QApplication::setStyle(name); }
  } restore;
  QApplication::setStyle(new offscreen::DesktopStyle);
  MessageBoxes presenter;
  const SeenBox first = PresentAndSee(presenter, AboutMessage());
  const SeenBox warning = PresentAndSee(presenter, CalculationError(RuntimeErrorKind::Overflow));
  const SeenBox second = PresentAndSee(presenter, AboutMessage());
  ASSERT_TRUE(first.found && warning.found && second.found);
  EXPECT_FALSE(first.icon.isNull());
  EXPECT_EQ(first.iconKey, second.iconKey);
  EXPECT_NE(first.iconKey, warning.iconKey);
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
  QApplication::setStyle(new offscreen::DesktopStyle);
  const SeenBox last = PresentAndSee(presenter, AboutMessage());
  ASSERT_TRUE(first.found && last.found);
  EXPECT_NE(first.buttonIconKey, last.buttonIconKey);
}

// As the platform's own boxes do, each box sounds its kind as it comes up:
// Asterisk for the information boxes, Exclamation for the error.
TEST(MessageBoxes, PlaysTheSoundOfEachBoxsKind) {
  std::vector<MessageSound> played;
  MessageBoxes presenter([&played](MessageSound sound) { played.push_back(sound); });
  Readings readings;
  const auto result = LitresNeeded(u"40", u"5", kLevels[0].name, readings, RegionalSettings{});
  ASSERT_TRUE(result.has_value());
  for (const MessageRequest& request : {StartupWarning(), *result, AboutMessage(),
                                        CalculationError(RuntimeErrorKind::DivisionByZero)}) {
    EXPECT_TRUE(PresentAndSee(presenter, request).found);
  }
  EXPECT_EQ(played, (std::vector{MessageSound::Asterisk, MessageSound::Asterisk,
                                 MessageSound::Asterisk, MessageSound::Exclamation}));
}

}  // namespace
}  // namespace drinkcalc
