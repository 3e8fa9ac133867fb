// SPDX-License-Identifier: MIT

#pragma once

#include <QSize>

#include "widgets/focus_marked_button.h"
#include "widgets/focus_marked_list.h"
#include "window/form_scale.h"

class QFrame;
class QLabel;
class QLineEdit;
class QWidget;

namespace drinkcalc {

// The form's controls, named as the form names them (and as their
// objectNames are), each as its factory made it.
struct FormControls {
  QLineEdit* txtG = nullptr;
  QLabel* Label1 = nullptr;
  QLineEdit* txtK = nullptr;
  QLabel* Label2 = nullptr;
  FocusMarkedButton* CmdCalc = nullptr;
  QLabel* lbltip1 = nullptr;
  QLabel* lbltip2 = nullptr;
  QLabel* Label3 = nullptr;
  FocusMarkedList* lstlev = nullptr;
  QFrame* Line1 = nullptr;
};

// The client area below the menu bar, in pixels at 96 dpi.
inline constexpr QSize kClientSize{540, 98};

// Makes every control of the form on the client area from the form's table,
// placed by the scale, with its caption, its tip face and its ties to the
// caption that names it.
FormControls CreateForm(QWidget* client, const FormScale& scale);

}  // namespace drinkcalc
