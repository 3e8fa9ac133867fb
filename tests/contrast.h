// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <algorithm>
#include <cmath>

namespace drinkcalc::testing {

// The contrast ratio of WCAG 2, from 1 (the same) to 21 (black on white).
inline double Contrast(const QColor& a, const QColor& b) {
  const auto luminance = [](const QColor& colour) {
    const auto linear = [](double c) {
      return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
  };
  const double first = luminance(a);
  const double second = luminance(b);
  return (std::max(first, second) + 0.05) / (std::min(first, second) + 0.05);
}

}  // namespace drinkcalc::testing
