// SPDX-License-Identifier: MIT

#include "app/quoted.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace drinkcalc {
namespace {

constexpr char32_t kControlPictures = 0x2400;  // ␀ for NUL, ␛ for ESC and so on
constexpr char32_t kDeletePicture = 0x2421;    // ␡
constexpr char32_t kReplacement = 0xFFFD;

// C0 controls keep a picture of themselves, so that "a\nb" still reads as two
// parts; the rest of what would steer the terminal or the text's direction,
// or break the line, has no picture and is replaced.
char32_t Shown(char32_t character) {
  if (character < 0x20) return kControlPictures + character;
  if (character == 0x7F) return kDeletePicture;
  switch (QChar::category(character)) {
    case QChar::Other_Control:
    case QChar::Other_Format:
    case QChar::Separator_Line:
    case QChar::Separator_Paragraph:
      return kReplacement;
    default:
      return character;
  }
}

QString Visible(QStringView text) {
  QString visible;
  visible.reserve(text.size());
  // toUcs4 has already replaced a lone surrogate.
  for (const char32_t character : text.toUcs4()) {
    const char32_t shown = Shown(character);
    visible.append(QString::fromUcs4(&shown, 1));
  }
  return visible;
}

// Cut between whole characters as the user sees them: a letter keeps its
// accents, an emoji its two halves.
QString Shortened(const QString& text, qsizetype characters) {
  QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
  for (qsizetype count = 0; count < characters; ++count) {
    if (graphemes.toNextBoundary() == -1) return text;
  }
  const qsizetype end = graphemes.position();
  return end == text.size() ? text : text.left(end) + u'…';
}

}  // namespace

QString Quoted(QStringView text, qsizetype characters) {
  return u'«' + Shortened(Visible(text), characters) + u'»';
}

}  // namespace drinkcalc
