// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QWidget>

#include "widgets/text_box.h"
#include "widgets/whole_surrogate_pairs.h"
#include "window/form.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

struct Dropped {
  bool accepted;
  Qt::DropAction action;
};

// Drags the text to the end of the box and drops it there, as a source that
// offers a copy or a move would, with Shift held for a move. Qt hands the
// drop to the widget that took the drag as it entered.
Dropped DropAtEnd(QLineEdit& box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint end(box.width() - 1, box.height() / 2);
  const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
  QDragEnterEvent enter(end, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&box, &enter);
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(end, offered, &data, Qt::LeftButton, Qt::ShiftModifier);
  EXPECT_EQ(drop.proposedAction(), Qt::MoveAction);
  QCoreApplication::sendEvent(&box, &drop);
  return {drop.isAccepted(), drop.dropAction()};
}

TEST(TextBoxDrop, MovesOnlyWhatTheBoxTakesWhole) {
  struct Case {
    QString text;
    int maxLength;
    QString dropped;
    bool accepted;
    Qt::DropAction action;
    QString after;
  };
  const Case cases[] = {
      {u"40"_s, 3, u"5"_s, true, Qt::MoveAction, u"405"_s},
      {u"4"_s, 3, u"123"_s, true, Qt::CopyAction, u"412"_s},
      // The room is counted in UTF-16 units: a beer's second half does not
      // fit, and the form's validator drops the first.
      {u"1"_s, 2, u"🍺"_s, false, Qt::MoveAction, u"1"_s},
      {u"40"_s, 2, u"5"_s, false, Qt::MoveAction, u"40"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped.toStdString() + " on " + c.text.toStdString());
    TextBox box;
    box.resize(100, 20);
    box.setMaxLength(c.maxLength);
    box.setValidator(new WholeSurrogatePairs(&box));
    box.setText(c.text);
    const Dropped dropped = DropAtEnd(box, c.dropped);
    EXPECT_EQ(dropped.accepted, c.accepted);
    if (dropped.accepted) {
      EXPECT_EQ(dropped.action, c.action);
    }
    EXPECT_EQ(box.text(), c.after);
  }
}

TEST(TextBoxDrop, TheFormsBoxesRefuseWhatDoesNotFit) {
  QWidget client;
  const FormControls controls = CreateForm(&client, FormScale(96, 96));
  for (QLineEdit* box : {controls.txtG, controls.txtK}) {
    SCOPED_TRACE(box->objectName().toStdString());
    const QString before = box->text();
    box->setText(before.leftJustified(box->maxLength(), u'9'));
    EXPECT_FALSE(DropAtEnd(*box, u"1"_s).accepted);
  }
}

}  // namespace
}  // namespace drinkcalc
