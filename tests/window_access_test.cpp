// SPDX-License-Identifier: MIT

// What a keyboard or screen-reader user meets on the window: the tips and the
// level as the controls' accessible descriptions, the boxes' text as a screen
// reader reads it, a focus that can be seen on the menu bar, and F10 into the
// menu bar. (The focus on the controls: window_look_test.cpp.)

#include <gtest/gtest.h>

#include <QAccessible>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

#include "widgets/tip_display.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// The window as the program starts it, shown and active, as a screen reader
// finds it.
class WindowAccess : public Window {
 protected:
  void SetUp() override {
    load();
    showActive();
  }

  // What a screen reader is told of a control.
  static QString description(QWidget* control) {
    return QAccessible::queryAccessibleInterface(control)->text(QAccessible::Description);
  }
};

TEST_F(WindowAccess, EachBoxIsDescribedByItsTipAsTheTipChanges) {
  struct Step {
    const char* box;
    const char* tip;
    QString typed;  // into the emptied box
    QString said;
  };
  const Step steps[] = {
      {"txtG", "lbltip1", u"9"_s, u"Крепкое пиво"_s}, {"txtG", "lbltip1", u"40"_s, u"Водка!"_s},
      {"txtG", "lbltip1", u"x"_s, QString()},         {"txtK", "lbltip2", u"3"_s, u"Друзья"_s},
      {"txtK", "lbltip2", u""_s, QString()},
  };
  // As loaded, from the boxes' first texts.
  EXPECT_EQ(description(find<QWidget>("txtG")), u"Водка!"_s);
  EXPECT_EQ(description(find<QWidget>("txtK")), u"Неразлучные друзья"_s);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.box + (u" typed "_s + step.typed).toStdString());
    auto* box = find<QLineEdit>(step.box);
    box->clear();
    QTest::keyClicks(box, step.typed);
    QTest::keyClick(box, Qt::Key_End);
    settle();
    EXPECT_EQ(find<QLabel>(step.tip)->text(), step.said);
    EXPECT_EQ(description(box), step.said);
  }
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// The announcements the window makes, as the platform's accessibility would
// hand them to a screen reader; the handler is a plain function.
struct Announcement {
  QString text;
  QAccessible::AnnouncementPoliteness politeness;
};
std::vector<Announcement> announcements;

void RecordAnnouncement(QAccessibleEvent* event) {
  if (event->type() != QAccessible::Announcement) return;
  const auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
  announcements.push_back({announcement->message(), announcement->politeness()});
}

// Records the announcements while it lives; the platform gets none meanwhile.
class RecordedAnnouncements {
 public:
  RecordedAnnouncements() : previous_(QAccessible::installUpdateHandler(RecordAnnouncement)) {
    announcements.clear();
  }
  RecordedAnnouncements(const RecordedAnnouncements&) = delete;
  RecordedAnnouncements& operator=(const RecordedAnnouncements&) = delete;
  ~RecordedAnnouncements() { QAccessible::installUpdateHandler(previous_); }

 private:
  QAccessible::UpdateHandler previous_;
};

TEST_F(WindowAccess, EachNewTipIsAnnouncedOncePolitelyWhereItsDescriptionIsNotSpoken) {
  struct Step {
    const char* box;
    QString typed;  // into the emptied box
    QString said;   // the tip at the end
  };
  const Step steps[] = {
      {"txtG", u"9"_s, u"Крепкое пиво"_s}, {"txtG", u"40"_s, u"Водка!"_s},
      {"txtG", u"x"_s, QString()},         {"txtK", u"3"_s, u"Друзья"_s},
      {"txtK", u""_s, QString()},
  };
  const RecordedAnnouncements recorded;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.box + (u" typed "_s + step.typed).toStdString());
    auto* box = find<QLineEdit>(step.box);
    box->clear();
    announcements.clear();
    QTest::keyClicks(box, step.typed);
    QTest::keyClick(box, Qt::Key_End);
    settle();
    if (!kAnnouncesTips || step.said.isEmpty()) {
      EXPECT_TRUE(announcements.empty()) << announcements.front().text.toStdString();
      continue;
    }
    // One for each tip the typing went through, the last one's at the end.
    ASSERT_FALSE(announcements.empty());
    EXPECT_EQ(announcements.back().text, step.said);
    for (std::size_t i = 0; i < announcements.size(); ++i) {
      EXPECT_FALSE(announcements[i].text.isEmpty());
      EXPECT_EQ(announcements[i].politeness, QAccessible::AnnouncementPoliteness::Polite);
      if (i > 0) {
        EXPECT_NE(announcements[i].text, announcements[i - 1].text);
      }
    }
  }
}
#endif

TEST_F(WindowAccess, TheListIsDescribedByTheLevelChosen) {
  auto* list = find<QComboBox>("lstlev");
  EXPECT_EQ(description(list), u"Любитель"_s);
  list->setFocus();
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentText(), u"Алкаголик"_s);
  EXPECT_EQ(description(list), u"Алкаголик"_s);
  list->setCurrentIndex(0);
  EXPECT_EQ(description(list), u"Начинающий"_s);
  // Its name stays its caption.
  EXPECT_EQ(list->accessibleName(), u"Ваш уровень:"_s);
}

// Ends the run if what it watches does not return in time: Qt's own text
// interface for a box never returned from some questions, and a test left
// hanging would say so only at ctest's time-out.
class Watchdog {
 public:
  explicit Watchdog(const char* what) : what_(what), thread_([this] { Watch(); }) {}
  Watchdog(const Watchdog&) = delete;
  Watchdog& operator=(const Watchdog&) = delete;
  ~Watchdog() {
    {
      const std::lock_guard lock(mutex_);
      done_ = true;
    }
    returned_.notify_one();
    thread_.join();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    if (!returned_.wait_for(lock, std::chrono::seconds(10), [this] { return done_; })) {
      std::fprintf(stderr, "%s never returned\n", what_);
      std::_Exit(1);
    }
  }

  const char* what_;
  std::mutex mutex_;
  std::condition_variable returned_;
  bool done_ = false;
  std::thread thread_;
};

TEST_F(WindowAccess, ABoxsTextIsReadUpToItsEnd) {
  auto* box = find<QLineEdit>("txtG");
  box->setFocus();
  box->end(false);  // after typing
  QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(box);
  QAccessibleTextInterface* text = reader->textInterface();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(reader->text(QAccessible::Value), u"40"_s);
  EXPECT_EQ(reader->text(QAccessible::Name), u"Градус:"_s);
  EXPECT_TRUE(reader->state().editable);
  EXPECT_NE(reader->editableTextInterface(), nullptr);
  struct Case {
    int offset;  // -1: the end, -2: the cursor
    QAccessible::TextBoundaryType boundary;
    QString item;
    int start;
    int end;
  };
  const Case cases[] = {
      {0, QAccessible::CharBoundary, u"4"_s, 0, 1},
      {2, QAccessible::CharBoundary, QString(), -1, -1},
      {0, QAccessible::WordBoundary, u"40"_s, 0, 2},
      {2, QAccessible::WordBoundary, u"40"_s, 0, 2},
      {-1, QAccessible::WordBoundary, u"40"_s, 0, 2},
      {-2, QAccessible::WordBoundary, u"40"_s, 0, 2},
      {2, QAccessible::SentenceBoundary, u"40"_s, 0, 2},
      {-2, QAccessible::SentenceBoundary, u"40"_s, 0, 2},
      {2, QAccessible::LineBoundary, u"40"_s, 0, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "offset " << c.offset << ", boundary " << c.boundary);
    int start = -9;
    int end = -9;
    QString item;
    {
      const Watchdog watchdog("textAtOffset");
      item = text->textAtOffset(c.offset, c.boundary, &start, &end);
    }
    EXPECT_EQ(item, c.item);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
  }
  // Each character where it is drawn.
  for (int offset = 0; offset < 2; ++offset) {
    const QRect place = text->characterRect(offset);
    EXPECT_TRUE(QRect(box->mapToGlobal(QPoint(0, 0)), box->size()).contains(place)) << offset;
    EXPECT_EQ(text->offsetAtPoint(place.center() - QPoint(place.width() / 4, 0)), offset);
  }
}

TEST_F(WindowAccess, F10AsAltEntersTheMenuBarShowingItsActiveMenu) {
  QMenuBar* bar = window->menuBar();
  auto* help = find<QMenu>("mnuHelp");
  const QImage before = bar->grab().toImage();
  for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Alt}) {
    SCOPED_TRACE(key == Qt::Key_F10 ? "F10" : "Alt");
    auto* strength = find<QWidget>("txtG");
    ASSERT_TRUE(strength->hasFocus());
    QTest::keyClick(strength, key);
    EXPECT_TRUE(bar->hasFocus());
    EXPECT_EQ(bar->activeAction(), help->menuAction());
    EXPECT_FALSE(help->isVisible());
    EXPECT_FALSE(bar->grab().toImage() == before) << "the active menu is drawn as at rest";
    // Down opens it, Esc closes it, Esc again leaves the bar.
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
    QTest::keyClick(help, Qt::Key_Escape);
    EXPECT_FALSE(help->isVisible());
    QTest::keyClick(bar, Qt::Key_Escape);
    EXPECT_TRUE(strength->hasFocus());
  }
}

}  // namespace
}  // namespace drinkcalc
