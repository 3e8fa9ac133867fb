// SPDX-License-Identifier: MIT

// The form as the style of the run draws it, at the scale of the run: each
// box's longest number whole, a mark on the control with the focus, the
// words of each tip that fit its one line and nothing of the rest, and a list
// that opens and takes each level.

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QImage>
#include <QLineEdit>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QtMath>
#include <algorithm>
#include <memory>
#include <set>
#include <utility>

#include "contrast.h"
#include "rules/tips.h"
#include "widgets/digit_room.h"
#include "widgets/qt_text.h"
#include "widgets/word_fitting_label.h"
#include "window/fonts.h"
#include "window/regional_settings.h"
#include "window_fixture.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// The window as the program starts it, shown and active.
class WindowLook : public Window {
 protected:
  void SetUp() override {
    load();
    showActive();
  }
};

// Where a box draws its cursor, as painting it has scrolled its text: the
// middle of the rectangle it gives an input method.
QPoint CursorAfterPainting(QLineEdit& box) {
  box.grab();
  return box.inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
}

// How far the cursor moves from the start of the text to its end: the text's
// width where the box need not scroll it.
int CursorTravel(QLineEdit& box) {
  box.end(false);
  const QPoint end = CursorAfterPainting(box);
  box.home(false);
  const QPoint start = CursorAfterPainting(box);
  EXPECT_TRUE(box.rect().contains(start)) << start.x();
  EXPECT_TRUE(box.rect().contains(end)) << end.x();
  return end.x() - start.x();
}

TEST_F(WindowLook, BoxesShowTheirLongestNumbersWhole) {
  struct Case {
    const char* box;
    QString typed;
  };
  for (const Case& c : {Case{"txtG", u"99"_s}, Case{"txtK", u"200"_s}}) {
    SCOPED_TRACE(c.box);
    auto* box = find<QLineEdit>(c.box);
    box->setFocus();
    box->clear();
    QTest::keyClicks(box, c.typed);
    ASSERT_EQ(box->text(), c.typed);
    // The same text in a box of the same style and font with room to spare.
    QLineEdit roomy(c.typed);
    roomy.setFont(box->font());
    roomy.resize(4 * box->width(), box->height());
    const int travel = CursorTravel(roomy);
    EXPECT_GT(travel, 0);
    EXPECT_EQ(CursorTravel(*box), travel) << "the box scrolls its text";
  }
}

// A box of the form's size and face, mended in one style, keeps its digits
// whole in the next.
TEST(DigitRoom, FollowsTheBoxsStyle) {
  QLineEdit box(u"200"_s);
  box.setMaxLength(3);
  box.setFont(ControlFont(1.0));
  box.resize(25, 19);
  new DigitRoom(&box);
  QLineEdit roomy(u"200"_s);
  roomy.setFont(box.font());
  roomy.resize(100, 19);
  const QStringList styles = QStyleFactory::keys();
  for (const QString& name : {u"Windows"_s, u"Fusion"_s}) {
    SCOPED_TRACE(name.toStdString());
    if (!styles.contains(name)) continue;
    const std::unique_ptr<QStyle> style(QStyleFactory::create(name));
    box.setStyle(style.get());
    roomy.setStyle(style.get());
    EXPECT_EQ(CursorTravel(box), CursorTravel(roomy));
    box.setStyle(nullptr);
    roomy.setStyle(nullptr);
  }
}

TEST(WordsThatFit, TakesWholeWordsFromTheStartAsTheirPixelsFit) {
  const QFontMetricsF metrics{QFont()};
  const auto width = [&](const QString& text) { return metrics.boundingRect(text).width(); };
  struct Case {
    qreal width;
    QString shown;
  };
  const Case cases[] = {
      {width(u"один два три"_s), u"один два три"_s},
      {width(u"один два три"_s) - 0.5, u"один два"_s},
      {width(u"один два"_s), u"один два"_s},
      {width(u"один"_s), u"один"_s},
      {1, u"один"_s},  // the first word, whatever its width
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WordsThatFit(u"один два три"_s, metrics, c.width), c.shown) << c.width;
  }
  EXPECT_EQ(WordsThatFit(QString(), metrics, 100), QString());
  EXPECT_EQ(WordsThatFit(u"слово"_s, metrics, 1), u"слово"_s);
}

// The tips' captions, each once: whatever the rules say of every strength and
// every number of people the boxes hold.
std::set<QString> EveryTip() {
  const RegionalSettings regional = RegionalSettingsOf(QLocale::system());
  std::set<QString> tips;
  for (int number = 0; number <= 999; ++number) {
    const QString typed = QString::number(number);
    if (number < 100) tips.insert(ToQString(StrengthTip(ToView(typed), regional)));
    tips.insert(ToQString(CompanyTip(ToView(typed), regional)));
  }
  tips.erase(QString());
  return tips;
}

// Whether two pictures are the same, pixel for pixel.
bool Same(const QImage& first, const QImage& second) {
  return first.convertToFormat(QImage::Format_RGB32) ==
         second.convertToFormat(QImage::Format_RGB32);
}

TEST_F(WindowLook, TipsShowTheWordsThatFitTheirLineAndNothingElse) {
  auto* tip = find<WordFittingLabel>("lbltip2");
  const QFontMetricsF metrics(tip->font(), tip);
  const qreal width = tip->contentsRect().width();
  const std::set<QString> tips = EveryTip();
  ASSERT_GE(tips.size(), 20U);
  for (const QString& caption : tips) {
    SCOPED_TRACE(caption.toStdString());
    tip->setText(caption);
    const QString shown = tip->ShownText();
    // Whole words from the start, as many as fit by the pixels they cover.
    ASSERT_TRUE(caption.startsWith(shown));
    ASSERT_FALSE(shown.isEmpty());
    if (shown != caption) {
      ASSERT_EQ(caption[shown.size()], u' ');
      const qsizetype next = caption.indexOf(u' ', shown.size() + 1);
      EXPECT_GT(metrics.boundingRect(caption.left(next < 0 ? caption.size() : next)).width(),
                width);
    }
    EXPECT_LE(metrics.boundingRect(shown).width(), width);
    // The words left out leave no pixel: the label looks as with those shown alone.
    const QImage drawn = tip->grab().toImage();
    tip->setText(shown);
    EXPECT_TRUE(Same(tip->grab().toImage(), drawn));
  }
}

// The keys and the click that open the list, as a user has them.
enum class Opening { F4, AltDown, Click };

void Open(QComboBox& list, Opening opening) {
  switch (opening) {
    case Opening::F4:
      QTest::keyClick(&list, Qt::Key_F4);
      break;
    case Opening::AltDown:
      QTest::keyClick(&list, Qt::Key_Down, Qt::AltModifier);
      break;
    case Opening::Click:
      QTest::mouseClick(&list, Qt::LeftButton, {}, list.rect().center());
      break;
  }
}

TEST_F(WindowLook, TheListOpensAndTakesEachLevel) {
  auto* list = find<QComboBox>("lstlev");
  // Each way of opening it, each choosing another level than the one before.
  const std::pair<Opening, int> choices[] = {
      {Opening::F4, 0}, {Opening::AltDown, 2}, {Opening::Click, 1}};
  for (const auto& [opening, level] : choices) {
    SCOPED_TRACE(::testing::Message() << "opened by " << static_cast<int>(opening) << " for "
                                      << list->itemText(level).toStdString());
    list->setFocus();
    Open(*list, opening);
    QAbstractItemView* open = list->view();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(open->window())) << "the list did not open";
    // Under wine the window lost its activation a moment after the list was
    // drawn, and the list closed.
    QTest::qWait(200);
    ASSERT_TRUE(open->isVisible()) << "the list closed as it opened";
    EXPECT_TRUE(window->isActiveWindow());
    QTest::keyClick(open, Qt::Key_Home);
    for (int down = 0; down < level; ++down) QTest::keyClick(open, Qt::Key_Down);
    QTest::keyClick(open, Qt::Key_Return);
    EXPECT_FALSE(open->isVisible());
    EXPECT_EQ(list->currentIndex(), level);
    EXPECT_TRUE(list->hasFocus());
  }
}

// Where a control looks different with the focus: the pixels whose colour
// changes by a contrast of 3:1 at least, within the given part of it.
QList<QPoint> StrongChanges(const QImage& without, const QImage& with, const QRect& part) {
  QList<QPoint> changed;
  for (int y = part.top(); y <= part.bottom(); ++y) {
    for (int x = part.left(); x <= part.right(); ++x) {
      if (testing::Contrast(QColor(without.pixel(x, y)), QColor(with.pixel(x, y))) >= 3.0) {
        changed.append({x, y});
      }
    }
  }
  return changed;
}

QRect Around(const QList<QPoint>& points) {
  QRect around;
  for (const QPoint& point : points) around |= QRect(point, QSize(1, 1));
  return around;
}

// How much of a mark lies on the control's face, clear of its border: the
// share of the mark's pixels whose four neighbours were, before it, 3:1 or
// more from the mark's colour there. A mark drawn beside a border of its own
// colour merges with it; a list's text, drawn light on the highlight as it
// takes the focus, is part of the change, which is why not all. (A mark beside
// windows11's border had at most half of it on the face, at any scale; one
// clear of it, nearly all.)
double OnTheFace(const QImage& without, const QImage& with, const QList<QPoint>& mark) {
  const auto clear = [&](const QPoint& pixel) {
    const QColor colour(with.pixel(pixel));
    for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
      const QPoint next = pixel + step;
      if (without.valid(next) && testing::Contrast(QColor(without.pixel(next)), colour) < 3.0) {
        return false;
      }
    }
    return true;
  };
  return static_cast<double>(std::count_if(mark.begin(), mark.end(), clear)) /
         static_cast<double>(mark.size());
}

TEST_F(WindowLook, EveryControlShowsItHasTheFocus) {
  struct Case {
    const char* control;
    const char* before;  // in the tab order
    // With the dotted mark, which goes round it, clear of its border, over
    // more than this share of its width and height (a list's round its text,
    // beside the arrow); 0 for a box.
    double marked;
  };
  const Case cases[] = {
      {"txtG", "lstlev", 0},
      {"txtK", "txtG", 0},
      {"CmdCalc", "txtK", 0.75},
      {"lstlev", "CmdCalc", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    QWidget* before = find<QWidget>(c.before);
    QWidget* control = find<QWidget>(c.control);
    before->setFocus(Qt::TabFocusReason);
    const QImage without = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QTest::keyClick(before, Qt::Key_Tab);
    ASSERT_TRUE(control->hasFocus());
    const QImage with = control->grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(with.size(), without.size());

    // A box shows its text selected, and its cursor; the style may frame it.
    const QList<QPoint> changed = StrongChanges(without, with, with.rect());
    EXPECT_GE(changed.size(), with.height());
    if (c.marked == 0) continue;
    // The mark, two pixels or more inside the edge, standing out from the face.
    const int edge = qCeil(2 * with.devicePixelRatio());
    const QRect inside = with.rect().adjusted(edge, edge, -edge, -edge);
    const QList<QPoint> mark = StrongChanges(without, with, inside);
    ASSERT_FALSE(mark.isEmpty());
    const QRect marked = Around(mark);
    EXPECT_GT(marked.width(), c.marked * with.width()) << marked.x() << "," << marked.y();
    EXPECT_GT(marked.height(), c.marked * with.height()) << marked.x() << "," << marked.y();
    EXPECT_GT(OnTheFace(without, with, mark), 0.6);
  }
}

}  // namespace
}  // namespace drinkcalc
