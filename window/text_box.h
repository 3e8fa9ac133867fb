// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace drinkcalc {

// A text box of the form. A drop moves text only when the box takes all of
// it: a move would have the source delete text that never landed, so a drop
// cut to the room left is taken as a copy, and one that leaves the box as it
// was is refused.
class TextBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void dropEvent(QDropEvent* event) override;
};

}  // namespace drinkcalc
