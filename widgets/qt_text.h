// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string_view>

namespace drinkcalc {

// The bridge between the standard library's UTF-16 strings and Qt's, which
// Qt does not offer for std::u16string_view. Both sides hold UTF-16, so these
// copy code units as they are.
QString ToQString(std::u16string_view text);
// The view borrows the string's units: a temporary would be gone before the
// view is read.
std::u16string_view ToView(const QString& text);
std::u16string_view ToView(QString&& text) = delete;

}  // namespace drinkcalc
