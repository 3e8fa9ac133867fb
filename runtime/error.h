// SPDX-License-Identifier: MIT

#pragma once

#include <exception>

namespace drinkcalc {

enum class RuntimeErrorKind {
  Overflow,
  DivisionByZero,
};

// A run-time error of a conversion or a calculation. Callers tell the kinds
// apart by kind(); what() is a short English description for diagnostics.
class RuntimeError : public std::exception {
 public:
  explicit RuntimeError(RuntimeErrorKind kind) noexcept : kind_(kind) {}

  RuntimeErrorKind kind() const noexcept { return kind_; }
  const char* what() const noexcept override;

 private:
  RuntimeErrorKind kind_;
};

}  // namespace drinkcalc
