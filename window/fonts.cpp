// SPDX-License-Identifier: MIT

#include "window/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QString>
#include <QStringList>

namespace drinkcalc {

using namespace Qt::StringLiterals;

// Qt's default fonts are too wide or too tall for the captions' boxes; these
// faces fit them at 8 points: Liberation Sans on Linux, and on Windows Tahoma,
// Windows' own dialog face.
QFont ControlFont(double sizeScale) {
  QFont font;
  font.setFamilies({u"Liberation Sans"_s, u"DejaVu Sans Condensed"_s, u"Tahoma"_s});
  font.setPointSizeF(8.0 * sizeScale);
  return font;
}

// MS Sans Serif bold, 8.25 points, where it can be drawn so within the tip's
// height. It is a raster face: Qt draws it in its own weight only, and wine
// has it from 10 points up, a line taller than the tip. Then Tahoma bold, as
// Windows has it, or Liberation Sans bold, as narrow as MS Sans Serif
// (fontconfig would pick the wider DejaVu Sans, and the longest tip would lose
// its last word).
QFont TipFont(int height, double sizeScale) {
  QFont font;
  font.setPointSizeF(8.25 * sizeScale);
  font.setWeight(QFont::Bold);
  for (const QString& family : {u"MS Sans Serif"_s, u"Tahoma"_s, u"Liberation Sans"_s}) {
    font.setFamily(family);
    const QFontInfo face(font);
    if (face.family() == family && face.bold() && QFontMetrics(font).height() <= height) {
      return font;
    }
  }
  font.setFamilies({u"Liberation Sans"_s, u"DejaVu Sans"_s});
  return font;
}

}  // namespace drinkcalc
