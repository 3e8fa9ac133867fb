// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <string_view>

#include "runtime/regional.h"

class QLocale;

namespace drinkcalc {

// Both sides hold UTF-16, so these copy code units as they are.
QString ToQString(std::u16string_view text);
std::u16string_view ToView(const QString& text);

RegionalSettings RegionalSettingsOf(const QLocale& locale);

}  // namespace drinkcalc
