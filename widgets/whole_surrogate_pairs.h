// SPDX-License-Identifier: MIT

#pragma once

#include <QValidator>

namespace drinkcalc {

// Keeps a box from holding half a character. A box's room is counted in UTF-16
// code units, so a paste cut to the room can end in the first half of a
// surrogate pair, such as an emoji's; that half is dropped, and the box keeps
// one unit less. Any other lone half goes too. Every other text is acceptable.
class WholeSurrogatePairs : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& text, int& position) const override;
};

}  // namespace drinkcalc
