#pragma once

// frmMain, the program's one window. Its controls are created from a table
// (name, kind, place and size in the client area, caption) into a fixed
// 540 x 98 client area below the menu bar; no layout moves them. One event
// filter on the two boxes, the level list and the button turns a key release
// in a box into that box's tip rule (txtG_KeyUp, txtK_KeyUp) and Enter into a
// click of CmdCalc, whose handler runs LitresNeeded and presents the result or
// the error. Help > About presents the About message. Form_Load is the
// start-up sequence, run once by main() before the window is shown. Every
// message box goes through the MessagePresenter given to the constructor.

#include <QMainWindow>

#include "rules/volume.h"
#include "runtime/regional.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;

namespace drinkcalc {

class MessagePresenter;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(MessagePresenter& presenter, RegionalSettings regional,
             QWidget* parent = nullptr);

  // The start-up sequence: the warning, then both tips, then the level.
  void Form_Load();

  // The event handlers; the two KeyUp handlers are also called by Form_Load.
  void txtG_KeyUp();
  void txtK_KeyUp();
  void CmdCalc_Click();
  void mnuAbout_Click();

  const Readings& readings() const { return readings_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createControls();
  void createMenu();
  void setTabOrderAndFocus();
  void connectEvents();
  void fixSizeAndCentre();

  MessagePresenter& presenter_;
  const RegionalSettings regional_;
  Readings readings_;

  QLineEdit* txtG = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtK = nullptr;
  QLabel* Label2 = nullptr;
  QPushButton* CmdCalc = nullptr;
  QLabel* lbltip1 = nullptr;
  QLabel* lbltip2 = nullptr;
  QLabel* Label3 = nullptr;
  QComboBox* lstlev = nullptr;
  QFrame* Line1 = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;
};

}  // namespace drinkcalc
