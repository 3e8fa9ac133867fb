// SPDX-License-Identifier: MIT

#pragma once

#include <QLineEdit>

namespace drinkcalc {

// A line edit whose drops never lose text. Qt's accepts a drop as a move even
// when its maximum length or its validator keeps part of the text out, and
// the source then deletes text that never landed. Here a drop moves text only
// when the box takes all of it: one cut to the room left is taken as a copy,
// and one that leaves the box as it was is refused.
class TextBox : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void dropEvent(QDropEvent* event) override;
};

}  // namespace drinkcalc
