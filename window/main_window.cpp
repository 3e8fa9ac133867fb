// SPDX-License-Identifier: MIT

#include "window/main_window.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>

#include "rules/tips.h"
#include "texts/form_texts.h"
#include "texts/message_texts.h"
#include "widgets/compositor_sizing.h"
#include "widgets/keyboard_menu_bar.h"
#include "widgets/qt_text.h"
#include "widgets/screen_place.h"
#include "widgets/tip_display.h"
#include "window/client_palette.h"
#include "window/fonts.h"
#include "window/message_presenter.h"
#include "window/screen_fit.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

void SetTabOrderAndFocus(const FormControls& controls) {
  QWidget::setTabOrder(controls.txtG, controls.txtK);
  QWidget::setTabOrder(controls.txtK, controls.CmdCalc);
  QWidget::setTabOrder(controls.CmdCalc, controls.lstlev);
  controls.txtG->setFocus();
}

bool IsEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

MainWindow::MainWindow(MessagePresenter& presenter, RegionalSettings regional, QWidget* parent)
    : QMainWindow(parent), presenter_(presenter), regional_(std::move(regional)) {
  setObjectName(u"frmMain"_s);
  setWindowTitle(ToQString(kWindowTitle));
  CreateMenu();
  const FormScale scale = FitFormToScreen();
  CreateClientArea(scale);
  SetTabOrderAndFocus(controls_);
  ConnectEvents();
  FixSizeAndPlace();
}

void MainWindow::CreateMenu() {
  setMenuBar(new KeyboardMenuBar(this));
  mnuHelp = menuBar()->addMenu(ToQString(kHelpMenu));
  mnuHelp->setObjectName(u"mnuHelp"_s);
  mnuAbout = mnuHelp->addAction(ToQString(kAboutItem));
  mnuAbout->setObjectName(u"mnuAbout"_s);
}

// Chooses the DPI the form is drawn at and sets the window's font for it; the
// menu bar, already there, is measured at each DPI tried.
FormScale MainWindow::FitFormToScreen() {
  const double screenDpi = screen()->logicalDotsPerInch();
  const QSize room = screen()->availableGeometry().size().shrunkBy(kFrameAllowance);
  formDpi_ =
      FittingDpi(screenDpi, room, [&](double dpi) { return WindowAt(FormScale(dpi, screenDpi)); });
  const FormScale scale(formDpi_, screenDpi);
  setFont(ControlFont(scale.FontScale()));
  return scale;
}

QSize MainWindow::WindowAt(const FormScale& scale) {
  setFont(ControlFont(scale.FontScale()));
  const QSize client = scale(kClientSize);
  return client + QSize(0, menuBar()->heightForWidth(client.width()));
}

void MainWindow::CreateClientArea(const FormScale& scale) {
  auto* client = new QWidget(this);
  client->setObjectName(u"client"_s);
  // The form's own size, and the window's; a compositor that gives the
  // window more leaves the form in its corner, on the form's grey.
  client->setMinimumSize(scale(kClientSize));
  client->setAutoFillBackground(true);
  client->setPalette(ClientPalette());
  setCentralWidget(client);
  controls_ = CreateForm(client, scale);
  // Looks like the default button; Enter itself is handled in eventFilter,
  // since a main window has no default button.
  controls_.CmdCalc->setDefault(true);
}

void MainWindow::ConnectEvents() {
  for (QWidget* control : std::initializer_list<QWidget*>{controls_.txtG, controls_.txtK,
                                                          controls_.lstlev, controls_.CmdCalc}) {
    control->installEventFilter(this);
  }
  releases_ = new SettledRelease(this);
  connect(releases_, &SettledRelease::Settled, this, &MainWindow::BoxKeyUp);
  connect(controls_.CmdCalc, &QPushButton::clicked, this, &MainWindow::CmdCalc_Click);
  // Orca names the list by its caption, and passes over the name that Qt on
  // Linux gives it, its text; the level is said as its description.
  connect(controls_.lstlev, &QComboBox::currentTextChanged, controls_.lstlev,
          &QWidget::setAccessibleDescription);
  connect(mnuAbout, &QAction::triggered, this, &MainWindow::mnuAbout_Click);
}

void MainWindow::FixSizeAndPlace() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Windows frames a window of fixed size with a sizing border all the same, unless told.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
  // The window is exactly the menu bar over the fixed client area.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  CompositorSizing::InstallOnWayland(this);
  // A window's position is its frame's.
  move(PlaceOnScreen(size().grownBy(kFrameAllowance), screen()->availableGeometry()));
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
    return QMainWindow::eventFilter(watched, event);
  }
  const auto& key = *static_cast<QKeyEvent*>(event);
  auto* const box = qobject_cast<QLineEdit*>(watched);
  if (event->type() == QEvent::KeyRelease) {
    // A held key counts once, when it is finally released.
    if (box != nullptr && !key.isAutoRepeat()) releases_->Released(box, key);
    return QMainWindow::eventFilter(watched, event);
  }
  if (box != nullptr) releases_->Pressed(box, key);
  if (IsEnter(key)) {
    controls_.CmdCalc->click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<MainWindow> MainWindow::Load(MessagePresenter& presenter,
                                             RegionalSettings regional) {
  presenter.Present(StartupWarning(), nullptr);
  auto window = std::make_unique<MainWindow>(presenter, std::move(regional));
  window->txtG_KeyUp(window->controls_.txtG->text());
  window->txtK_KeyUp(window->controls_.txtK->text());
  QComboBox* const levels = window->controls_.lstlev;
  levels->setCurrentIndex(levels->findText(ToQString(kStartUpLevel)));
  return window;
}

void MainWindow::BoxKeyUp(QLineEdit* box, const QString& text) {
  if (box == controls_.txtG) txtG_KeyUp(text);
  if (box == controls_.txtK) txtK_KeyUp(text);
}

void MainWindow::txtG_KeyUp(const QString& strength) {
  ShowTip(controls_.lbltip1, controls_.txtG, ToQString(StrengthTip(ToView(strength), regional_)));
}

void MainWindow::txtK_KeyUp(const QString& people) {
  ShowTip(controls_.lbltip2, controls_.txtK, ToQString(CompanyTip(ToView(people), regional_)));
}

void MainWindow::CmdCalc_Click() {
  const QString strength = controls_.txtG->text();
  const QString people = controls_.txtK->text();
  const QString level = controls_.lstlev->currentText();
  try {
    const auto request =
        LitresNeeded(ToView(strength), ToView(people), ToView(level), readings_, regional_);
    if (request) presenter_.Present(*request, this);
  } catch (const RuntimeError& error) {
    presenter_.Present(CalculationError(error.kind()), this);
  }
}

void MainWindow::mnuAbout_Click() { presenter_.Present(AboutMessage(), this); }

}  // namespace drinkcalc
