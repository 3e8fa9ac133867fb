// SPDX-License-Identifier: MIT

#include "widgets/box_accessible.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace drinkcalc {
namespace {

// Lets assistive technology read, select and edit a QLineEdit. Once installed, the factory answers
// Qt's requests for an interface, giving null for any object that is not a line edit so that Qt
// can look elsewhere. The interface keeps no text, cursor or selection of its own: each query asks
// the box afresh. Changes of the text, whether of the whole value or of a range, go through one
// validator check before they reach the box.
QAccessibleInterface* BoxFactory(const QString& /*className*/, QObject* object) {
  auto* box = qobject_cast<QLineEdit*>(object);
  return box != nullptr ? new BoxAccessible(box) : nullptr;
}

}  // namespace

BoxAccessible::BoxAccessible(QLineEdit* box) : QAccessibleWidget(box, QAccessible::EditableText) {}

void BoxAccessible::InstallForEveryBox() { QAccessible::installFactory(BoxFactory); }

// The cast needs no check, as the constructor accepts nothing but a QLineEdit.
QLineEdit* BoxAccessible::Box() const { return static_cast<QLineEdit*>(widget()); }

// Passes -1 through unchanged: textAtOffset turns it into the length itself, and the other two
// leave it to Qt.
int BoxAccessible::Offset(int offset) const {
  return offset == -2 ? Box()->cursorPosition() : offset;
}

void BoxAccessible::SetTextIfValid(const QString& text) {
  QString checked = text;
  int position = 0;
  // QLineEdit::setText does not consult the validator, so it is asked here. An Intermediate result
  // is refused too, leaving the box as it was. validate may alter checked, and the altered text is
  // what gets set.
  if (const QValidator* validator = Box()->validator();
      validator != nullptr && validator->validate(checked, position) != QValidator::Acceptable) {
    return;
  }
  Box()->setText(checked);
}

QString BoxAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return Box()->text();
  return QAccessibleWidget::text(kind);
}

void BoxAccessible::setText(QAccessible::Text kind, const QString& text) {
  if (kind == QAccessible::Value) {
    SetTextIfValid(text);
  } else {
    QAccessibleWidget::setText(kind, text);
  }
}

QAccessible::State BoxAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.readOnly = Box()->isReadOnly();
  state.editable = !Box()->isReadOnly();
  state.selectableText = true;
  return state;
}

void* BoxAccessible::interface_cast(QAccessible::InterfaceType kind) {
  // The casts matter because the result travels as void*: each base lies at its own address within
  // the object, and a plain this would point at the wrong one.
  if (kind == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (kind == QAccessible::EditableTextInterface) {
    return static_cast<QAccessibleEditableTextInterface*>(this);
  }
  return QAccessibleWidget::interface_cast(kind);
}

void BoxAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = 0;
  // The end is exclusive: three characters selected from offset 2 give 2 and 5. Without a
  // selection both stay 0.
  if (selectionIndex != 0 || !Box()->hasSelectedText()) return;
  *startOffset = Box()->selectionStart();
  *endOffset = *startOffset + Box()->selectionLength();
}

int BoxAccessible::selectionCount() const { return Box()->hasSelectedText() ? 1 : 0; }

void BoxAccessible::addSelection(int startOffset, int endOffset) {
  // A line edit has a single selection, so adding one replaces what was selected.
  setSelection(0, startOffset, endOffset);
}

void BoxAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) Box()->deselect();
}

void BoxAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  // QLineEdit wants a length, not an end: offsets 2 and 5 become start 2, length 3.
  if (selectionIndex == 0) Box()->setSelection(startOffset, endOffset - startOffset);
}

int BoxAccessible::cursorPosition() const { return Box()->cursorPosition(); }

void BoxAccessible::setCursorPosition(int position) { Box()->setCursorPosition(position); }

QString BoxAccessible::text(int startOffset, int endOffset) const {
  // Without this check, offsets 3 and 2 would give mid a length of -1, which means all the rest of
  // the text.
  if (startOffset > endOffset) return {};
  return Box()->text().mid(startOffset, endOffset - startOffset);
}

QString BoxAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textBeforeOffset(Offset(offset), boundaryType, startOffset,
                                                    endOffset);
}

QString BoxAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                       int* startOffset, int* endOffset) const {
  return QAccessibleTextInterface::textAfterOffset(Offset(offset), boundaryType, startOffset,
                                                   endOffset);
}

QString BoxAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                    int* startOffset, int* endOffset) const {
  const int length = characterCount();
  int at = Offset(offset);
  if (at == -1) at = length;
  // Qt's search for the end of a word or a sentence begun at the very end
  // never ends; the item that ends there is the last one.
  const bool untilTheEnd =
      boundaryType == QAccessible::WordBoundary || boundaryType == QAccessible::SentenceBoundary;
  // With "40", offset -1 becomes 2 and then, for a word, 1, the last digit. An empty text stays at
  // 0, since it has no last character to step back to.
  if (untilTheEnd && at == length && length > 0) at = length - 1;
  return QAccessibleTextInterface::textAtOffset(at, boundaryType, startOffset, endOffset);
}

int BoxAccessible::characterCount() const { return static_cast<int>(Box()->text().size()); }

// Measured from the cursor, where the box itself draws it: the middle of the
// rectangle it gives input methods. So the box's frame, its margins and how
// far its text is scrolled are all taken in.
QRect BoxAccessible::characterRect(int offset) const {
  const QString character = text(offset, offset + 1);
  if (character.isEmpty()) return {};
  const QFontMetrics metrics(Box()->font());
  const QString shown = Box()->text();
  const QRect cursor = Box()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
  // Going back from the cursor by the width of the text before it finds where the text starts; the
  // width before offset then leads to the character. A cursor at x 30, 2 wide, with 14 pixels
  // before it and 7 before offset, gives 31 - 14 + 7 = 24.
  const int left = cursor.x() + cursor.width() / 2 -
                   metrics.horizontalAdvance(shown.left(Box()->cursorPosition())) +
                   metrics.horizontalAdvance(shown.left(offset));
  const QRect place(left, cursor.y(), metrics.horizontalAdvance(character), cursor.height());
  return place.translated(Box()->mapToGlobal(QPoint(0, 0)));
}

int BoxAccessible::offsetAtPoint(const QPoint& point) const {
  return Box()->cursorPositionAt(Box()->mapFromGlobal(point));
}

void BoxAccessible::scrollToSubstring(int startIndex, int endIndex) {
  // The end comes first so that the start, set last, is the part sure to be in view when the range
  // is wider than the box. This moves the user's cursor.
  Box()->setCursorPosition(endIndex);
  Box()->setCursorPosition(startIndex);
}

QString BoxAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
  *startOffset = *endOffset = offset;
  return {};
}

void BoxAccessible::deleteText(int startOffset, int endOffset) {
  // The edit is made on a copy of the text, so a refused result leaves the box untouched.
  SetTextIfValid(Box()->text().remove(startOffset, endOffset - startOffset));
}

void BoxAccessible::insertText(int offset, const QString& text) {
  SetTextIfValid(Box()->text().insert(offset, text));
}

void BoxAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // Replacing in one step shows the validator only the final text; a deletion followed by an
  // insertion could be refused halfway.
  SetTextIfValid(Box()->text().replace(startOffset, endOffset - startOffset, text));
}

}  // namespace drinkcalc
