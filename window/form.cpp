// SPDX-License-Identifier: MIT

#include "window/form.h"

#include <QAbstractItemView>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <variant>

#include "rules/volume.h"
#include "texts/form_texts.h"
#include "widgets/digit_room.h"
#include "widgets/focus_marked_button.h"
#include "widgets/focus_marked_list.h"
#include "widgets/list_popup_primer.h"
#include "widgets/qt_text.h"
#include "widgets/text_box.h"
#include "widgets/whole_surrogate_pairs.h"
#include "widgets/word_fitting_label.h"
#include "window/fonts.h"

namespace drinkcalc {
namespace {

// Where the factory puts a control, typed as the control is; the type also
// says what to make.
using ControlSlot = std::variant<QLineEdit * FormControls::*, QLabel * FormControls::*,
                                 FocusMarkedButton * FormControls::*,
                                 FocusMarkedList * FormControls::*, QFrame * FormControls::*>;

enum class LabelKind {
  Caption,     // fixed in its place
  SelfSizing,  // grows to the right from its left edge to fit its caption
  Tip,         // centred, the words that fit its one line only shown
};

struct ControlRow {
  ControlSlot slot;
  const char* name;
  QRect place;  // in the client area, in pixels at 96 dpi
  std::u16string_view text{};
  int maxLength = 0;  // of a text box
  LabelKind label = LabelKind::Caption;
};

// clang-format off
// In tab index order.
const ControlRow kControls[] = {
    {&FormControls::txtG,    "txtG",    {100, 13, 25, 19},  kInitialStrength,   kStrengthMaxLength},
    {&FormControls::Label1,  "Label1",  {12, 15, 41, 13},   kStrengthCaption},
    {&FormControls::txtK,    "txtK",    {100, 40, 25, 19},  kInitialPeople,     kPeopleMaxLength},
    {&FormControls::Label2,  "Label2",  {12, 43, 81, 13},   kPeopleCaption,     0, LabelKind::SelfSizing},
    {&FormControls::CmdCalc, "CmdCalc", {412, 8, 121, 85},  kCalculateCaption},
    {&FormControls::lbltip1, "lbltip1", {192, 16, 213, 13}, u"",                0, LabelKind::Tip},
    {&FormControls::lbltip2, "lbltip2", {192, 44, 213, 13}, u"",                0, LabelKind::Tip},
    {&FormControls::Label3,  "Label3",  {12, 72, 68, 13},   kLevelCaption,      0, LabelKind::SelfSizing},
    {&FormControls::lstlev,  "lstlev",  {100, 68, 93, 21}},
    {&FormControls::Line1,   "Line1",   {-4, 0, 544, 1}},
};
// clang-format on

template <typename Control>
Control* Make(const ControlRow& row, QWidget* client);

template <>
QLineEdit* Make(const ControlRow& row, QWidget* client) {
  auto* box = new TextBox(client);
  box->setMaxLength(row.maxLength);
  new DigitRoom(box);
  box->setValidator(new WholeSurrogatePairs(box));
  box->setText(ToQString(row.text));
  return box;
}

template <>
QLabel* Make(const ControlRow& row, QWidget* client) {
  // A caption too wide for a tip's line shows the words that fit it.
  auto* label = row.label == LabelKind::Tip ? new WordFittingLabel(ToQString(row.text), client)
                                            : new QLabel(ToQString(row.text), client);
  label->setTextFormat(Qt::PlainText);
  if (row.label == LabelKind::Tip) label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  return label;
}

template <>
FocusMarkedButton* Make(const ControlRow& row, QWidget* client) {
  return new FocusMarkedButton(ToQString(row.text), client);
}

template <>
FocusMarkedList* Make(const ControlRow& /*row*/, QWidget* client) {
  auto* list = new FocusMarkedList(client);
  for (const Level& level : kLevels) list->addItem(ToQString(level.name));
  list->setCurrentIndex(-1);
  // The open list is a window of its own, which the combo box gives the
  // theme's menu colours; its items keep the form's.
  list->view()->setPalette(client->palette());
  PrimeListPopup(list);
  return list;
}

template <>
QFrame* Make(const ControlRow& /*row*/, QWidget* client) {
  auto* line = new QFrame(client);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Plain);
  return line;
}

void CreateControl(const ControlRow& row, const FormScale& scale, QWidget* client,
                   FormControls& controls) {
  QWidget* control = std::visit(
      [&]<typename Control>(Control* FormControls::*slot) -> QWidget* {
        return controls.*slot = Make<Control>(row, client);
      },
      row.slot);
  control->setObjectName(QLatin1StringView(row.name));
  control->setGeometry(scale(row.place));
  if (row.label == LabelKind::SelfSizing) {
    control->resize(control->sizeHint().width(), control->height());
  }
}

// Screen readers name each box by its caption.
void TieCaption(QLabel* caption, QWidget* control) {
  caption->setBuddy(control);
  control->setAccessibleName(caption->text());
}

}  // namespace

FormControls CreateForm(QWidget* client, const FormScale& scale) {
  FormControls controls;
  for (const ControlRow& row : kControls) CreateControl(row, scale, client, controls);

  // The two tips are alike, so their face is chosen once.
  const QFont tipFont = TipFont(controls.lbltip1->height(), scale.FontScale());
  controls.lbltip1->setFont(tipFont);
  controls.lbltip2->setFont(tipFont);

  // Marks as thick as the form is large; Windows' one pixel is lost at 288 dpi.
  controls.CmdCalc->SetMarkWidth(scale(1));
  controls.lstlev->SetMarkWidth(scale(1));

  TieCaption(controls.Label1, controls.txtG);
  TieCaption(controls.Label2, controls.txtK);
  TieCaption(controls.Label3, controls.lstlev);
  return controls;
}

}  // namespace drinkcalc
