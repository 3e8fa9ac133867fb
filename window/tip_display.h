// SPDX-License-Identifier: MIT

#pragma once

class QLabel;
class QString;
class QWidget;

namespace drinkcalc {

// Shows a box's tip on its label, and gives the box the tip as its accessible
// description, so that a screen reader says the tip with the box (on focus,
// on "where am I") rather than only in flat review: a label's text changing
// is nothing Orca speaks. Where Qt can make announcements (6.8 on), a tip
// that changed is also announced, politely, so that it is heard while typing.
void ShowTip(QLabel* tip, QWidget* box, const QString& text);

}  // namespace drinkcalc
