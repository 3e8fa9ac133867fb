// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

namespace drinkcalc {

// As many characters as a one-line message can show of what the user typed.
inline constexpr qsizetype kQuotedCharacters = 40;

// Text the user gave (an argument, a variable's value) as a message may show
// it: in «», on one line, with no character a terminal would act on, and cut
// with an ellipsis after the given number of characters.
QString Quoted(QStringView text, qsizetype characters = kQuotedCharacters);

}  // namespace drinkcalc
