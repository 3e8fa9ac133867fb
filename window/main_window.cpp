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
#include <QStyle>

#include "rules/tips.h"
#include "window/client_palette.h"
#include "window/fonts.h"
#include "window/message_presenter.h"
#include "window/message_texts.h"
#include "window/qt_text.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

constexpr std::u16string_view kStartUpLevel = kLevels[1].name;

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
  setWindowTitle(u"Программа для расчета необходимого обьема выпивки"_s);
  setFont(ControlFont());
  CreateClientArea();
  CreateMenu();
  SetTabOrderAndFocus(controls_);
  ConnectEvents();
  FixSizeAndCentre();
}

void MainWindow::CreateClientArea() {
  const FormScale scale(screen()->logicalDotsPerInch());
  auto* client = new QWidget(this);
  client->setObjectName(u"client"_s);
  client->setFixedSize(scale(kClientSize));
  client->setAutoFillBackground(true);
  client->setPalette(ClientPalette());
  setCentralWidget(client);
  controls_ = CreateForm(client, scale);
  // Looks like the default button; Enter itself is handled in eventFilter,
  // since a main window has no default button.
  controls_.CmdCalc->setDefault(true);
}

void MainWindow::CreateMenu() {
  mnuHelp = menuBar()->addMenu(u"Помощь"_s);
  mnuHelp->setObjectName(u"mnuHelp"_s);
  mnuAbout = mnuHelp->addAction(u"О программе"_s);
  mnuAbout->setObjectName(u"mnuAbout"_s);
}

void MainWindow::ConnectEvents() {
  for (QWidget* control : std::initializer_list<QWidget*>{controls_.txtG, controls_.txtK,
                                                          controls_.lstlev, controls_.CmdCalc}) {
    control->installEventFilter(this);
  }
  connect(controls_.CmdCalc, &QPushButton::clicked, this, &MainWindow::CmdCalc_Click);
  connect(mnuAbout, &QAction::triggered, this, &MainWindow::mnuAbout_Click);
}

void MainWindow::FixSizeAndCentre() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  // Windows frames a window of fixed size with a sizing border all the same, unless told.
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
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
      if (watched == controls_.txtG) txtG_KeyUp();
      if (watched == controls_.txtK) txtK_KeyUp();
    }
  } else if (event->type() == QEvent::KeyPress && IsEnter(*static_cast<QKeyEvent*>(event))) {
    controls_.CmdCalc->click();
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

std::unique_ptr<MainWindow> MainWindow::Load(MessagePresenter& presenter,
                                             RegionalSettings regional) {
  presenter.Present(StartupWarning(), nullptr);
  auto window = std::make_unique<MainWindow>(presenter, std::move(regional));
  window->txtG_KeyUp();
  window->txtK_KeyUp();
  QComboBox* const levels = window->controls_.lstlev;
  levels->setCurrentIndex(levels->findText(ToQString(kStartUpLevel)));
  return window;
}

void MainWindow::txtG_KeyUp() {
  const QString strength = controls_.txtG->text();
  controls_.lbltip1->setText(ToQString(StrengthTip(ToView(strength), regional_)));
}

void MainWindow::txtK_KeyUp() {
  const QString people = controls_.txtK->text();
  controls_.lbltip2->setText(ToQString(CompanyTip(ToView(people), regional_)));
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
