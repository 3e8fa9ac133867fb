// SPDX-License-Identifier: MIT

#pragma once

#include <QRect>
#include <QSize>
#include <cmath>

namespace drinkcalc {

// The form's places are pixels at 96 dpi, and the form grows with the screen's
// logical DPI as its fonts do: with Qt's high-DPI scaling on, that DPI is 96
// and nothing changes; with it off or rounded it is 120, 144 or 192, say. Each
// edge is scaled, so that controls that meet at 96 dpi still meet. A form too
// large for its screen is drawn at less than the screen's DPI (FittingDpi),
// and its fonts, sized in points by the screen's DPI, shrink with it.
class FormScale {
 public:
  FormScale(double formDpi, double screenDpi)
      : factor_(formDpi / 96.0), fontScale_(formDpi / screenDpi) {}

  // What the fonts' point sizes are multiplied by.
  double FontScale() const { return fontScale_; }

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
  double fontScale_;
};

}  // namespace drinkcalc
