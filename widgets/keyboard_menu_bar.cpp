// SPDX-License-Identifier: MIT

#include "widgets/keyboard_menu_bar.h"

#include <QApplication>
#include <QKeyEvent>
#include <QShortcut>
#include <QStyleOptionMenuItem>

namespace drinkcalc {

KeyboardMenuBar::KeyboardMenuBar(QWidget* window) : QMenuBar(window) {
  auto* f10 = new QShortcut(QKeySequence(Qt::Key_F10), window);
  connect(f10, &QShortcut::activated, this, &KeyboardMenuBar::ToggleAsAltDoes);
}

void KeyboardMenuBar::initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const {
  QMenuBar::initStyleOption(option, action);
  if (hasFocus() && option->state.testFlag(QStyle::State_Selected)) {
    option->state |= QStyle::State_Sunken;
  }
}

// QMenuBar takes the keyboard on an Alt alone, pressed and released, and has
// no call that does the same; so F10 hands it that Alt, as the window passes
// it on: the override first, which arms the bar, then the release. Each
// event carries the modifiers held before it, as the window system's do:
// none for the press, Alt for the release (QKeyEvent reports an Alt key's
// own event with the Alt bit turned over).
void KeyboardMenuBar::ToggleAsAltDoes() {
  QKeyEvent press(QEvent::ShortcutOverride, Qt::Key_Alt, Qt::NoModifier);
  QApplication::sendEvent(window(), &press);
  QKeyEvent release(QEvent::KeyRelease, Qt::Key_Alt, Qt::AltModifier);
  QApplication::sendEvent(window(), &release);
}

}  // namespace drinkcalc
