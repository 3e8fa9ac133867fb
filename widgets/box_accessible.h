// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLineEdit;

namespace drinkcalc {

// The boxes' face to a screen reader, in place of Qt's own for a QLineEdit,
// which cannot be reached to be mended: Qt (6.4 and 6.8 alike) never returns
// from the word or the sentence at the end of a text, asked with an offset of
// the text's length, -1 (the same) or -2 (the cursor, at the end after
// typing), and the window is dead. Here that item is the last one. All else is
// as Qt's: the box's text as its value, its caption as its name, its tip as
// its description, and its text to be read, selected and edited.
class BoxAccessible : public QAccessibleWidget,
                      public QAccessibleTextInterface,
                      public QAccessibleEditableTextInterface {
 public:
  explicit BoxAccessible(QLineEdit* box);

  // Makes every QLineEdit's interface a BoxAccessible from now on. Interfaces
  // are made when first asked for, so this comes before any box is made.
  static void InstallForEveryBox();

  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text kind, const QString& text) override;
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType kind) override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                           int* endOffset) const override;
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                          int* endOffset) const override;
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                       int* endOffset) const override;
  int characterCount() const override;
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

  void deleteText(int startOffset, int endOffset) override;
  void insertText(int offset, const QString& text) override;
  void replaceText(int startOffset, int endOffset, const QString& text) override;

 private:
  QLineEdit* Box() const;
  // -2 stands for the cursor's offset.
  int Offset(int offset) const;
  // Sets the text as typing would: only what the box's validator takes.
  void SetTextIfValid(const QString& text);
};

}  // namespace drinkcalc
