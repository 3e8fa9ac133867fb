// SPDX-License-Identifier: MIT

#pragma once

#include <QMenuBar>

namespace drinkcalc {

// The menu bar as a keyboard user needs it. F10 enters it as Alt does, as it
// does on Windows and in GTK programs. And while the bar has the keyboard (after
// Alt or F10) its active menu is drawn highlighted, as an open one is: Fusion
// highlights only a menu that is open, so that the bar showed nothing of
// where the keyboard was.
class KeyboardMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  explicit KeyboardMenuBar(QWidget* window);

 protected:
  void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override;

 private:
  void ToggleAsAltDoes();
};

}  // namespace drinkcalc
