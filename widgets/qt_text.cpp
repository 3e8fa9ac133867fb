// SPDX-License-Identifier: MIT

#include "widgets/qt_text.h"

#include <QStringView>

namespace drinkcalc {

// Both directions pass the length explicitly, so text with embedded nulls comes through whole;
// only ToQString copies the units.
QString ToQString(std::u16string_view text) {
  return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

std::u16string_view ToView(const QString& text) {
  const QStringView view(text);
  return {view.utf16(), static_cast<std::size_t>(view.size())};
}

}  // namespace drinkcalc
