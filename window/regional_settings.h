// SPDX-License-Identifier: MIT

#pragma once

#include "runtime/regional.h"

class QLocale;

namespace drinkcalc {

// The settings of the locale that the rules read and write numbers by.
RegionalSettings RegionalSettingsOf(const QLocale& locale);

}  // namespace drinkcalc
