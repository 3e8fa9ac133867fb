// SPDX-License-Identifier: MIT

#include "widgets/tip_display.h"

#include <QAccessible>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <QtGlobal>

namespace drinkcalc {
namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
void Announce(QWidget* box, const QString& text) {
  QAccessibleAnnouncementEvent announcement(box, text);  // polite unless told otherwise
  QAccessible::updateAccessibility(&announcement);
}
#else
void Announce(QWidget* /*box*/, const QString& /*text*/) {}
#endif

}  // namespace

void ShowTip(QLabel* tip, QWidget* box, const QString& text) {
  // Every key release sets the tip again; only a change is news, and a
  // screen reader told of the same description again may say it again.
  if (tip->text() == text && box->accessibleDescription() == text) return;
  tip->setText(text);
  box->setAccessibleDescription(text);
  // A tip that went away needs no words, nor one set before the window shows.
  if (kAnnouncesTips && !text.isEmpty() && box->isVisible()) Announce(box, text);
}

}  // namespace drinkcalc
