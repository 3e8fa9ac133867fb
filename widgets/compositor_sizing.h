// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QSize>

class QLayout;
class QWidget;

namespace drinkcalc {

// A window of fixed size that a Wayland compositor maximises, fills the
// screen with or tiles all the same: weston's keys and Qt's own title-bar
// button maximise any window, sway and KWin give any window the whole screen.
// Qt tells the compositor the window's fixed size, and then:
//  - Qt 6.4 acks the compositor's size and commits its own, which weston
//    ends the program for (a protocol error, when maximised) or leaves blank
//    (full screen); a window shown anew while the compositor holds it so is
//    given the compositor's size from the start;
//  - Qt 6.8 takes the compositor's size in every state, and keeps it when the
//    compositor lets go (KWin's window stays taller after full screen).
// So while maximised or full screen the window may take any size, its own
// fixed sizing (a layout's, QMessageBox's) held off; where Qt kept the fixed
// size all the same, the window is shown anew; in any other state the window
// returns to its fixed size. The contents keep their places: what lies
// beyond them is the window's to fill. X11 window managers and Windows keep a
// fixed frame themselves, so only Wayland needs it.
class CompositorSizing : public QObject {
  Q_OBJECT

 public:
  // For a top-level window whose minimum and maximum sizes are one; the
  // window owns it.
  explicit CompositorSizing(QWidget* window);

  // Gives the window one when Qt draws on Wayland.
  static void InstallOnWayland(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void StateChanged();
  void Resized();
  void FollowCompositor();
  void Unfix();
  void KeepOwnSize();

  QWidget* window_;
  QSize ownSize_;
  bool following_ = false;
  // Shown anew: the compositor's first state for the new surface may be the
  // normal one, before it gives the maximised or full-screen state again.
  bool shownAnew_ = false;
  QLayout* heldLayout_ = nullptr;  // its fixed size constraint held off
};

}  // namespace drinkcalc
