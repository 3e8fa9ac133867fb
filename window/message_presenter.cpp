// SPDX-License-Identifier: MIT

#include "window/message_presenter.h"

#include <QMessageBox>

#include "window/qt_text.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

QMessageBox::Icon IconOf(std::int32_t style) {
  switch (style) {
    case kInformationStyle:
      return QMessageBox::Information;
    case kExclamationStyle:
      return QMessageBox::Warning;
    default:
      return QMessageBox::NoIcon;
  }
}

}  // namespace

void MessagePresenter::present(const MessageRequest& request, QWidget* parent) {
  QString prompt = ToQString(request.prompt);
  prompt.replace(u"\r\n"_s, u"\n"_s);
  QMessageBox box(IconOf(request.style), ToQString(request.title), prompt, QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

}  // namespace drinkcalc
