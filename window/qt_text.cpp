// SPDX-License-Identifier: MIT

#include "window/qt_text.h"

#include <QLocale>
#include <QStringView>

namespace drinkcalc {

// Converts between Qt strings and UTF-16 views by explicit length, so an embedded null does not
// cut the text, and takes a locale's decimal separator as UTF-16.
QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string_view ToView(const QString& text) {
  const QStringView view(text);
  return {view.utf16(), static_cast<std::size_t>(view.size())};
}

RegionalSettings RegionalSettingsOf(const QLocale& locale) {
  return {.decimalSeparator = locale.decimalPoint().toStdU16String()};
}

}  // namespace drinkcalc
