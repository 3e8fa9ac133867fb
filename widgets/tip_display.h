// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

class QLabel;
class QString;
class QWidget;

namespace drinkcalc {

// Whether a changed tip is also announced, politely: where Qt can announce
// (6.8 on), but not on Linux, where Orca speaks the new description of the
// control with the focus, which Qt 6.8 sends with its change, and said each
// tip twice when it was announced as well. (Qt 6.4 sends the control in the
// text's place, which Orca 43 cannot speak; it has no announcements either.)
inline constexpr bool kAnnouncesTips =
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && !defined(Q_OS_LINUX)
    true;
#else
    false;
#endif

// Shows a box's tip on its label, and gives the box the tip as its accessible
// description, so that a screen reader says the tip with the box (on focus,
// on "where am I", and as it changes) rather than only in flat review: a
// label's text changing is nothing Orca speaks.
void ShowTip(QLabel* tip, QWidget* box, const QString& text);

}  // namespace drinkcalc
