// SPDX-License-Identifier: MIT

#include "window/main_window.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <cmath>

#include "rules/tips.h"
#include "window/client_palette.h"
#include "window/message_presenter.h"
#include "window/messages.h"
#include "window/qt_text.h"
#include "window/whole_characters.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

enum class ControlKind { TextBox, Label, SelfSizingLabel, TipLabel, Button, List, Line };

struct ControlRow {
  const char* name;
  ControlKind kind;
  QRect place;  // in the client area, in pixels at 96 dpi
  const char16_t* text = u"";
  int maxLength = 0;  // of a text box
};

// In tab index order.
const ControlRow kControls[] = {
    {"txtG", ControlKind::TextBox, {100, 13, 25, 19}, u"40", 2},
    {"Label1", ControlKind::Label, {12, 15, 41, 13}, u"Градус:"},
    {"txtK", ControlKind::TextBox, {100, 40, 25, 19}, u"2", 3},
    {"Label2", ControlKind::SelfSizingLabel, {12, 43, 81, 13}, u"Кол-во человек:"},
    {"CmdCalc", ControlKind::Button, {412, 8, 121, 85}, u"Расчитать"},
    {"lbltip1", ControlKind::TipLabel, {192, 16, 213, 13}},
    {"lbltip2", ControlKind::TipLabel, {192, 44, 213, 13}},
    {"Label3", ControlKind::SelfSizingLabel, {12, 72, 68, 13}, u"Ваш уровень:"},
    {"lstlev", ControlKind::List, {100, 68, 93, 21}},
    {"Line1", ControlKind::Line, {-4, 0, 544, 1}},
};

constexpr QSize kClientSize{540, 98};
constexpr std::u16string_view kStartUpLevel = kLevels[1].name;

// Qt's default fonts are too wide or too tall for the captions' boxes; these
// faces fit them at 8 points: Liberation Sans on Linux, and on Windows Tahoma,
// Windows' own dialog face.
QFont ControlFont() {
  QFont font;
  font.setFamilies({u"Liberation Sans"_s, u"DejaVu Sans Condensed"_s, u"Tahoma"_s});
  font.setPointSizeF(8.0);
  return font;
}

// The tips' face: MS Sans Serif bold, 8.25 points, where it can be drawn so
// within the tip's height. It is a raster face: Qt draws it in its own weight
// only, and wine has it from 10 points up, a line taller than the tip. Then
// Tahoma bold, as Windows has it, or Liberation Sans bold, as narrow as MS
// Sans Serif (fontconfig would pick the wider DejaVu Sans, and the longest tip
// would lose its last word).
QFont TipFont(int height) {
  QFont font;
  font.setPointSizeF(8.25);
  font.setWeight(QFont::Bold);
  for (const QString& family : {u"MS Sans Serif"_s, u"Tahoma"_s, u"Liberation Sans"_s}) {
    font.setFamily(family);
    const QFontInfo face(font);
    if (face.family() == family && face.bold() && QFontMetrics(font).height() <= height) {
      return font;
    }
  }
  font.setFamilies({u"Liberation Sans"_s, u"DejaVu Sans"_s});
  return font;
}

// The form's places are pixels at 96 dpi, and the form grows with the screen's
// logical DPI as its fonts do: with Qt's high-DPI scaling on, that DPI is 96
// and nothing changes; with it off or rounded it is 120, 144 or 192, say. Each
// edge is scaled, so that controls that meet at 96 dpi still meet.
class FormScale {
 public:
  explicit FormScale(double logicalDpi) : factor_(logicalDpi / 96.0) {}

  int operator()(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }
  QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
  QRect operator()(const QRect& place) const {
    const int left = (*this)(place.x());
    const int top = (*this)(place.y());
    return {left, top, (*this)(place.x() + place.width()) - left,
            (*this)(place.y() + place.height()) - top};
  }

 private:
  double factor_;
};

QLabel* CreateLabel(const ControlRow& row, QWidget* client) {
  auto* label = new QLabel(ToQString(row.text), client);
  label->setTextFormat(Qt::PlainText);
  if (row.kind == ControlKind::TipLabel) {
    // A caption too wide breaks between words; only its first line shows.
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
  }
  return label;
}

QWidget* CreateControl(const ControlRow& row, const FormScale& scale, QWidget* client) {
  QWidget* control = nullptr;
  switch (row.kind) {
    case ControlKind::TextBox: {
      auto* box = new QLineEdit(client);
      box->setMaxLength(row.maxLength);
      box->setValidator(new WholeCharacters(box));
      box->setText(ToQString(row.text));
      control = box;
      break;
    }
    case ControlKind::Label:
    case ControlKind::SelfSizingLabel:
    case ControlKind::TipLabel:
      control = CreateLabel(row, client);
      break;
    case ControlKind::Button:
      control = new QPushButton(ToQString(row.text), client);
      break;
    case ControlKind::List: {
      auto* list = new QComboBox(client);
      for (const Level& level : kLevels) list->addItem(ToQString(level.name));
      list->setCurrentIndex(-1);
      // The open list is a window of its own, which the combo box gives the
      // theme's menu colours; its items keep the form's.
      list->view()->setPalette(client->palette());
      control = list;
      break;
    }
    case ControlKind::Line: {
      auto* line = new QFrame(client);
      line->setFrameShape(QFrame::HLine);
      line->setFrameShadow(QFrame::Plain);
      control = line;
      break;
    }
  }
  control->setObjectName(QLatin1StringView(row.name));
  control->setGeometry(scale(row.place));
  if (row.kind == ControlKind::SelfSizingLabel) {
    // Grows to the right from its stored left edge to fit its caption.
    control->resize(control->sizeHint().width(), control->height());
  }
  return control;
}

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

MainWindow::MainWindow(MessagePresenter& presenter, RegionalSettings regional, QWidget* parent)
    : QMainWindow(parent), presenter_(presenter), regional_(std::move(regional)) {
  setObjectName(u"frmMain"_s);
  setWindowTitle(u"Программа для расчета необходимого обьема выпивки"_s);
  setFont(ControlFont());
  createControls();
  createMenu();
  setTabOrderAndFocus();
  connectEvents();
  fixSizeAndCentre();
}

void MainWindow::createControls() {
  const FormScale scale(screen()->logicalDotsPerInch());
  auto* client = new QWidget(this);
  client->setObjectName(u"client"_s);
  client->setFixedSize(scale(kClientSize));
  client->setAutoFillBackground(true);
  client->setPalette(ClientPalette());
  setCentralWidget(client);

  for (const ControlRow& row : kControls) CreateControl(row, scale, client);

  const auto find = [client]<typename Control>(Control*& member, const char* name) {
    member = client->findChild<Control*>(QLatin1StringView(name));
  };
  find(txtG, "txtG");
  find(Label1, "Label1");
  find(txtK, "txtK");
  find(Label2, "Label2");
  find(CmdCalc, "CmdCalc");
  find(lbltip1, "lbltip1");
  find(lbltip2, "lbltip2");
  find(Label3, "Label3");
  find(lstlev, "lstlev");
  find(Line1, "Line1");

  // The two tips are alike, so their face is chosen once.
  const QFont tipFont = TipFont(lbltip1->height());
  lbltip1->setFont(tipFont);
  lbltip2->setFont(tipFont);

  // Screen readers name each box by its caption.
  Label1->setBuddy(txtG);
  Label2->setBuddy(txtK);
  Label3->setBuddy(lstlev);
  txtG->setAccessibleName(Label1->text());
  txtK->setAccessibleName(Label2->text());
  lstlev->setAccessibleName(Label3->text());
  // Looks like the default button; Enter itself is handled in eventFilter,
  // since a main window has no default button.
  CmdCalc->setDefault(true);
}

void MainWindow::createMenu() {
  mnuHelp = menuBar()->addMenu(u"Помощь"_s);
  mnuHelp->setObjectName(u"mnuHelp"_s);
  mnuAbout = mnuHelp->addAction(u"О программе"_s);
  mnuAbout->setObjectName(u"mnuAbout"_s);
}

void MainWindow::setTabOrderAndFocus() {
  setTabOrder(txtG, txtK);
  setTabOrder(txtK, CmdCalc);
  setTabOrder(CmdCalc, lstlev);
  txtG->setFocus();
}

void MainWindow::connectEvents() {
  for (QWidget* control : std::initializer_list<QWidget*>{txtG, txtK, lstlev, CmdCalc}) {
    control->installEventFilter(this);
  }
  connect(CmdCalc, &QPushButton::clicked, this, &MainWindow::CmdCalc_Click);
  connect(mnuAbout, &QAction::triggered, this, &MainWindow::mnuAbout_Click);
}

void MainWindow::fixSizeAndCentre() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // The window is exactly the menu bar over the fixed client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  setGeometry(
      QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen()->availableGeometry()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyRelease) {
    // A held key counts once, when it is finally released.
    if (!static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
      if (watched == txtG) txtG_KeyUp();
      if (watched == txtK) txtK_KeyUp();
    }
  } else if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
    CmdCalc->click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<MainWindow> MainWindow::Load(MessagePresenter& presenter,
                                             RegionalSettings regional) {
  presenter.present(StartupWarning(), nullptr);
  auto window = std::make_unique<MainWindow>(presenter, std::move(regional));
  window->txtG_KeyUp();
  window->txtK_KeyUp();
  window->lstlev->setCurrentIndex(window->lstlev->findText(ToQString(kStartUpLevel)));
  return window;
}

void MainWindow::txtG_KeyUp() {
  lbltip1->setText(ToQString(StrengthTip(ToView(txtG->text()), regional_)));
}

void MainWindow::txtK_KeyUp() {
  lbltip2->setText(ToQString(CompanyTip(ToView(txtK->text()), regional_)));
}

void MainWindow::CmdCalc_Click() {
  try {
    const auto request = LitresNeeded(ToView(txtG->text()), ToView(txtK->text()),
                                      ToView(lstlev->currentText()), readings_, regional_);
    if (request) presenter_.present(*request, this);
  } catch (const RuntimeError& error) {
    presenter_.present(CalculationError(error.kind()), this);
  }
}

void MainWindow::mnuAbout_Click() { presenter_.present(AboutMessage(), this); }

}  // namespace drinkcalc
