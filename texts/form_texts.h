// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

#include "rules/volume.h"

namespace drinkcalc {

// The texts of the form, for every edition of it: the window's title, its
// menu, the captions beside the controls, what the boxes hold at start-up and
// the most characters each takes. The level list's entries are the rules' own
// (kLevels).
inline constexpr std::u16string_view kWindowTitle =
    u"Программа для расчета необходимого обьема выпивки";
inline constexpr std::u16string_view kHelpMenu = u"Помощь";                // mnuHelp
inline constexpr std::u16string_view kAboutItem = u"О программе";          // mnuAbout
inline constexpr std::u16string_view kStrengthCaption = u"Градус:";        // Label1, of txtG
inline constexpr std::u16string_view kPeopleCaption = u"Кол-во человек:";  // Label2, of txtK
inline constexpr std::u16string_view kLevelCaption = u"Ваш уровень:";      // Label3, of lstlev
inline constexpr std::u16string_view kCalculateCaption = u"Расчитать";     // CmdCalc
inline constexpr std::u16string_view kInitialStrength = u"40";             // txtG
inline constexpr std::u16string_view kInitialPeople = u"2";                // txtK
inline constexpr int kStrengthMaxLength = 2;
inline constexpr int kPeopleMaxLength = 3;

// Selected once the start-up has set the tips.
inline constexpr std::u16string_view kStartUpLevel = kLevels[1].name;

// Each of those texts by the name of the form's control that shows it (the
// form itself for its title, the level list for the level it starts with),
// with a box's most characters, for an edition that names its parts as the
// form does.
struct ControlText {
  std::u16string_view control;
  std::u16string_view text;
  int maxLength = 0;  // of a text box
};

// clang-format off
inline constexpr ControlText kControlTexts[] = {
    {u"frmMain",  kWindowTitle},
    {u"mnuHelp",  kHelpMenu},
    {u"mnuAbout", kAboutItem},
    {u"Label1",   kStrengthCaption},
    {u"txtG",     kInitialStrength, kStrengthMaxLength},
    {u"Label2",   kPeopleCaption},
    {u"txtK",     kInitialPeople,   kPeopleMaxLength},
    {u"CmdCalc",  kCalculateCaption},
    {u"Label3",   kLevelCaption},
    {u"lstlev",   kStartUpLevel},
};
// clang-format on

}  // namespace drinkcalc
