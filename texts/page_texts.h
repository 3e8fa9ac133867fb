// SPDX-License-Identifier: MIT

#pragma once

#include <string_view>

namespace drinkcalc {

// What the web edition's page says where the browser runs no script, as the
// only thing it shows: its script asks the program for every other text, and
// the calculator is that script.
inline constexpr std::u16string_view kScriptNeeded =
    u"Для расчета нужен JavaScript: включите его в настройках браузера.";

}  // namespace drinkcalc
