// SPDX-License-Identifier: MIT

#pragma once

// frmMain, the program's one window. Its controls come from the form's table
// (window/form.cpp: name, kind, place and size in the client area, caption)
// into a fixed 540 x 98 client area below the menu bar, places and area scaled
// by the screen's logical DPI over 96 as the fonts are; no layout moves them.
// Where the scaled window would not fit its screen, the form is drawn at a
// lower DPI that fits (FittingDpi), and the window is placed so that its title
// bar and left edge stay on the screen (PlaceOnScreen). A Wayland compositor
// that maximises the window or fills the screen with it all the same gets the
// form as it is, in the window's top-left corner on the client area's grey,
// and the window back at its own size after (CompositorSizing).
// The client area has colours of its own (ClientPalette), whatever the theme.
// One event filter on the two boxes, the level list and the button turns a key
// release in a box, once SettledRelease has told it from a held key's
// repeats, into that box's tip rule (txtG_KeyUp, txtK_KeyUp) and Enter into a
// click of CmdCalc, whose handler runs LitresNeeded and presents the result or
// the error. Each tip is also its box's accessible description, and the level
// chosen the list's, so that a screen reader says them with the controls; a
// screen reader reads the boxes through BoxAccessible, not Qt's own interface
// (installed for the application by ConfigureApplication).
// Help > About presents the About message; F10, as Alt, enters the menu bar
// (KeyboardMenuBar). Load is the start-up sequence, run once by main(): the
// warning, then the window, which it builds only once the warning is closed,
// so that the warning comes up as quickly as a box can. Every message box
// goes through the MessagePresenter given. The widgets that mend Qt's
// defaults for any program, TextBox, FocusMarkedButton, KeyboardMenuBar,
// SettledRelease, BoxAccessible and ScreenFittingBox among them, are widgets/'s.
//
// Names: the form's controls and their events keep the form's own names
// (txtG, CmdCalc, txtG_KeyUp, CmdCalc_Click, Load), as their objectNames and
// the form's table do, so that each is found by the one name everywhere; all
// else follows the project's style: PascalCase functions, trailing-underscore
// members, and Qt's names only where Qt's virtuals are overridden.

#include <QMainWindow>
#include <memory>

#include "rules/volume.h"
#include "runtime/regional.h"
#include "widgets/settled_release.h"
#include "window/form.h"
#include "window/form_scale.h"

class QLineEdit;
class QMenu;

namespace drinkcalc {

class MessagePresenter;

class MainWindow : public QMainWindow {
  Q_OBJECT

 public:
  MainWindow(MessagePresenter& presenter, RegionalSettings regional, QWidget* parent = nullptr);

  // The start-up sequence: the warning, then the window, hidden, with both
  // tips set from the boxes' initial texts and the start-up level selected.
  static std::unique_ptr<MainWindow> Load(MessagePresenter& presenter, RegionalSettings regional);

  // The event handlers. A KeyUp handler is given its box's text as it was
  // when the key came up; Load calls both with the boxes' initial texts.
  void txtG_KeyUp(const QString& strength);
  void txtK_KeyUp(const QString& people);
  void CmdCalc_Click();
  void mnuAbout_Click();

  // The form's fields as the last calculation wrote them, whatever its outcome.
  const Readings& LastReadings() const { return readings_; }
  // The DPI the form is drawn at: the screen's, or less on a screen too small.
  double FormDpi() const { return formDpi_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void CreateMenu();
  FormScale FitFormToScreen();
  QSize WindowAt(const FormScale& scale);
  void CreateClientArea(const FormScale& scale);
  void ConnectEvents();
  void FixSizeAndPlace();
  void BoxKeyUp(QLineEdit* box, const QString& text);

  MessagePresenter& presenter_;
  const RegionalSettings regional_;
  Readings readings_;
  double formDpi_ = 96.0;
  FormControls controls_;
  SettledRelease* releases_ = nullptr;
  QMenu* mnuHelp = nullptr;
  QAction* mnuAbout = nullptr;
};

}  // namespace drinkcalc
