// SPDX-License-Identifier: MIT

#include "widgets/whole_surrogate_pairs.h"

namespace drinkcalc {

// Repairs the text in place in a single pass instead of refusing it.
QValidator::State WholeSurrogatePairs::validate(QString& text, int& position) const {
  for (qsizetype i = 0; i < text.size();) {
    const bool pair =
        text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    if (pair) {
      i += 2;
    } else if (text[i].isSurrogate()) {
      text.remove(i, 1);
      // The cursor moves back only for units removed before it; i stays, since the next unit has
      // slid into its place.
      if (i < position) --position;
    } else {
      ++i;
    }
  }
  return Acceptable;
}

}  // namespace drinkcalc
