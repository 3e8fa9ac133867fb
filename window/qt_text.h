// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string_view>

namespace drinkcalc {

// Both sides hold UTF-16, so these copy code units as they are.
QString ToQString(std::u16string_view text);
// The view borrows the string's units: a temporary would be gone before the
// view is read.
std::u16string_view ToView(const QString& text);
std::u16string_view ToView(QString&& text) = delete;

}  // namespace drinkcalc
