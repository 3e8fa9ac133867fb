// SPDX-License-Identifier: MIT

#pragma once

// What a program that drives the real window on Qt's offscreen platform
// needs: the widget tests and the benchmark of message boxes.

#include <QProxyStyle>
#include <QString>
#include <QStyleFactory>
#include <QtGlobal>
#include <cstdio>

namespace drinkcalc::offscreen {

// The offscreen platform says, on every box, what a window system would do
// that it does not; that says nothing about the program.
inline void DropNotices(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QStringLiteral("This plugin does not support"))) return;
  std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Fusion with an icon on every dialog button, as the themes of Linux desktops
// give them and the offscreen platform's does not.
class DesktopStyle : public QProxyStyle {
 public:
  DesktopStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};

}  // namespace drinkcalc::offscreen
