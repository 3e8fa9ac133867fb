// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace drinkcalc {

// The form's places are pixels at 96 dpi, and the form grows with the screen's
// logical DPI as its fonts do: with Qt's high-DPI scaling on, that DPI is 96
// and nothing changes; with it off or rounded it is 120, 144 or 192, say. Each
// edge is scaled, so that controls that meet at 96 dpi still meet.
class FormScale {
 public:
  explicit FormScale(double logicalDpi) : factor_(logicalDpi / 96.0) {}

  int operator()(int pixels) const { return static_cast<int>(std::lround(pixels * factor_)); }
  QSize operator()(QSize size) const { return {(*this)(size.width()), (*this)(size.height())}; }
  QRect operator()(const QRect& place) const {
    const int left = (*this)(place.x());
    const int top = (*this)(place.y());
    return {left, top, (*this)(place.x() + place.width()) - left,
            (*this)(place.y() + place.height()) - top};
  }

 private:
  double factor_;
};

}  // namespace drinkcalc
