// SPDX-License-Identifier: MIT

#include "window/regional_settings.h"

#include <QLocale>

namespace drinkcalc {

// Builds the regional settings from a locale's decimal separator, converted to UTF-16.
RegionalSettings RegionalSettingsOf(const QLocale& locale) {
  return {.decimalSeparator = locale.decimalPoint().toStdU16String()};
}

}  // namespace drinkcalc
