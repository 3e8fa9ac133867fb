// SPDX-License-Identifier: MIT

#include "runtime/error.h"

namespace drinkcalc {

// Each kind maps to a string literal, so the returned pointer outlives the exception and nothing
// is allocated.
const char* RuntimeError::what() const noexcept {
  switch (kind_) {
    case RuntimeErrorKind::Overflow:
      return "overflow";
    case RuntimeErrorKind::DivisionByZero:
      return "division by zero";
  }
  return "run-time error";
}

}  // namespace drinkcalc
