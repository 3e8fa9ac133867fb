// SPDX-License-Identifier: MIT

// A seeded monkey on the real window: random key presses and releases, held
// keys (whose repeats' releases X11 now and then marks as real), clicks, pastes of long and odd
// texts, level changes and the About item, with every message box closed as it opens. After each
// step the boxes hold no more than their room, each tip is what its rule gives for the box's text
// at its last key release, and the window is still there. DRINKCALC_MONKEY_SEED and
// DRINKCALC_MONKEY_STEPS override the defaults.

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <random>

#include "rules/tips.h"
#include "widgets/qt_text.h"
#include "window/main_window.h"
#include "window/message_boxes.h"
#include "window/regional_settings.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Shows each box for real and closes it as soon as it is up.
class ClosingPresenter : public MessageBoxes {
 public:
  void Present(const MessageRequest& request, QWidget* parent) override {
    ++shown;
    EXPECT_TRUE(request.style == MessageStyle::Information ||
                request.style == MessageStyle::Exclamation);
    QTimer::singleShot(0, [] {
      if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    MessageBoxes::Present(request, parent);
  }

  int shown = 0;
};

struct Key {
  Qt::Key key;
  QString text;
};

const Key kKeys[] = {
    {Qt::Key_0, u"0"_s},      {Qt::Key_1, u"1"_s},     {Qt::Key_2, u"2"_s},
    {Qt::Key_4, u"4"_s},      {Qt::Key_5, u"5"_s},     {Qt::Key_9, u"9"_s},
    {Qt::Key_Period, u"."_s}, {Qt::Key_Comma, u","_s}, {Qt::Key_Minus, u"-"_s},
    {Qt::Key_Plus, u"+"_s},   {Qt::Key_E, u"e"_s},     {Qt::Key_A, u"a"_s},
    {Qt::Key_Space, u" "_s},  {Qt::Key_Backspace, {}}, {Qt::Key_Delete, {}},
    {Qt::Key_Left, {}},       {Qt::Key_Right, {}},     {Qt::Key_Home, {}},
    {Qt::Key_End, {}},        {Qt::Key_Up, {}},        {Qt::Key_Down, {}},
    {Qt::Key_Return, {}},     {Qt::Key_Enter, {}},     {Qt::Key_Escape, {}},
    {Qt::Key_Shift, {}},      {Qt::Key_F1, {}},        {Qt::Key_Tab, {}},
};

const QString kOddTexts[] = {
    u"12345678901234567890"_s,
    u"1e999"_s,
    u"nan"_s,
    u" -"_s,
    u"0x1F"_s,
    u"9e9"_s,
    u"😀😀"_s,
    u"Любитель"_s,
    u"\t\n"_s,
    u"2,5"_s,
    u".5"_s,
    QString(500, u'7'),
};

class Monkey {
 public:
  Monkey(MainWindow& window, std::uint32_t seed)
      : window_(window),
        random_(seed),
        strength_(window.findChild<QLineEdit*>(u"txtG"_s)),
        people_(window.findChild<QLineEdit*>(u"txtK"_s)),
        tip1_(window.findChild<QLabel*>(u"lbltip1"_s)),
        tip2_(window.findChild<QLabel*>(u"lbltip2"_s)),
        level_(window.findChild<QComboBox*>(u"lstlev"_s)),
        calculate_(window.findChild<QPushButton*>(u"CmdCalc"_s)),
        regional_(RegionalSettingsOf(QLocale::system())),
        releasedStrength_(strength_->text()),
        releasedPeople_(people_->text()) {}

  void step() {
    switch (pick(8)) {
      case 0:
      case 1:
      case 2:
        press(target(), kKeys[pick(std::size(kKeys))]);
        break;
      case 3:
        hold(box(), kKeys[pick(6)]);
        break;
      case 4:
        QApplication::clipboard()->setText(oddText());
        QTest::keyClick(box(), Qt::Key_V, Qt::ControlModifier);
        noteRelease(box_);
        break;
      case 5:
        QApplication::clipboard()->setText(oddText());
        box()->paste();  // as the context menu does: no key is released
        break;
      case 6:
        level_->setCurrentIndex(pick(level_->count()));
        break;
      default:
        if (pick(4) == 0) {
          window_.mnuAbout_Click();
        } else {
          QTest::mouseClick(calculate_, Qt::LeftButton);
        }
        break;
    }
  }

  void check() const {
    ASSERT_LE(strength_->text().size(), 2);
    ASSERT_LE(people_->text().size(), 3);
    // A release counts once no press of the same key has followed it for a
    // moment; until then the tip is the one before. What differs, if the
    // wait ends without the tips, the checks below say.
    static_cast<void>(QTest::qWaitFor([this] { return tipsFollowReleases(); }, 1000));
    ASSERT_EQ(tip1_->text(), ToQString(StrengthTip(ToView(releasedStrength_), regional_)));
    ASSERT_EQ(tip2_->text(), ToQString(CompanyTip(ToView(releasedPeople_), regional_)));
    ASSERT_TRUE(window_.isVisible());
  }

 private:
  bool tipsFollowReleases() const {
    return tip1_->text() == ToQString(StrengthTip(ToView(releasedStrength_), regional_)) &&
           tip2_->text() == ToQString(CompanyTip(ToView(releasedPeople_), regional_));
  }

  int pick(std::size_t count) {
    return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(random_);
  }

  QLineEdit* box() {
    box_ = pick(2) == 0 ? strength_ : people_;
    return box_;
  }

  QWidget* target() {
    const int choice = pick(4);
    if (choice < 2) return box();
    box_ = nullptr;
    return choice == 2 ? static_cast<QWidget*>(level_) : calculate_;
  }

  QString oddText() {
    if (pick(2) == 0) return kOddTexts[pick(std::size(kOddTexts))];
    static const QString alphabet = u"0123456789.,-+eE \tабв😀"_s;
    QString text;
    for (int length = pick(40); length > 0; --length) text += alphabet[pick(alphabet.size())];
    return text;
  }

  void press(QWidget* widget, const Key& key) {
    QTest::keyPress(widget, key.key, Qt::NoModifier);
    QTest::keyRelease(widget, key.key, Qt::NoModifier);
    noteRelease(widget);
  }

  void hold(QLineEdit* widget, const Key& key) {
    QKeyEvent first(QEvent::KeyPress, key.key, Qt::NoModifier, key.text);
    QApplication::sendEvent(widget, &first);
    for (int repeat = pick(5); repeat > 0; --repeat) {
      const bool marked = pick(4) != 0;
      QKeyEvent release(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text, marked);
      QApplication::sendEvent(widget, &release);
      QKeyEvent again(QEvent::KeyPress, key.key, Qt::NoModifier, key.text, marked);
      QApplication::sendEvent(widget, &again);
    }
    QKeyEvent last(QEvent::KeyRelease, key.key, Qt::NoModifier, key.text);
    QApplication::sendEvent(widget, &last);
    noteRelease(widget);
  }

  void noteRelease(QWidget* widget) {
    if (widget == strength_) releasedStrength_ = strength_->text();
    if (widget == people_) releasedPeople_ = people_->text();
  }

  MainWindow& window_;
  std::mt19937 random_;
  QLineEdit* strength_;
  QLineEdit* people_;
  QLabel* tip1_;
  QLabel* tip2_;
  QComboBox* level_;
  QPushButton* calculate_;
  QLineEdit* box_ = nullptr;
  RegionalSettings regional_;
  QString releasedStrength_;
  QString releasedPeople_;
};

std::uint32_t Setting(const char* name, std::uint32_t fallback) {
  bool ok = false;
  const std::uint32_t value = qEnvironmentVariable(name).toUInt(&ok);
  return ok ? value : fallback;
}

TEST(Monkey, TenThousandRandomStepsLeaveTheWindowSound) {
  const std::uint32_t seed = Setting("DRINKCALC_MONKEY_SEED", 20261222);
  const std::uint32_t steps = Setting("DRINKCALC_MONKEY_STEPS", 10000);
  ClosingPresenter presenter;
  const auto window = MainWindow::Load(presenter, RegionalSettingsOf(QLocale::system()));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  Monkey monkey(*window, seed);
  for (std::uint32_t step = 0; step < steps; ++step) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed << ", step " << step);
    monkey.step();
    monkey.check();
    if (::testing::Test::HasFatalFailure()) return;
  }
  EXPECT_GT(presenter.shown, 1);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace drinkcalc
