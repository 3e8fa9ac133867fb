// SPDX-License-Identifier: MIT

#pragma once

// frmMain, the program's one window. Its controls are created from a table
// (name, kind, place and size in the client area, caption) into a fixed
// 540 x 98 client area below the menu bar, places and area scaled by the
// screen's logical DPI over 96 as the fonts are; no layout moves them. The
// client area has colours of its own (ClientPalette), whatever the theme. One event
// filter on the two boxes, the level list and the button turns a key release
// in a box into that box's tip rule (txtG_KeyUp, txtK_KeyUp) and Enter into a
// click of CmdCalc, whose handler runs LitresNeeded and presents the result or
// the error. Help > About presents the About message. Load is the start-up
// sequence, run once by main(): the warning, then the window, which it builds
// only once the warning is closed, so that the warning comes up as quickly as
// a box can. Every message box goes through the MessagePresenter given.

#include <QMainWindow>
#include <memory>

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
  MainWindow(MessagePresenter& presenter, RegionalSettings regional, QWidget* parent = nullptr);

  // The start-up sequence: the warning, then the window, hidden, with both
  // tips set from the boxes' initial texts and the start-up level selected.
  static std::unique_ptr<MainWindow> Load(MessagePresenter& presenter, RegionalSettings regional);

  // The event handlers; the two KeyUp handlers are also called by Load.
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
