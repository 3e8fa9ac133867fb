# SPDX-License-Identifier: MIT

# expect(WHAT ACTUAL EXPECTED): ends a test script with both values when they
# differ.
function(expect what actual expected)
  if(NOT actual STREQUAL expected)
    message(FATAL_ERROR "${what}:\n  is        '${actual}'\n  should be '${expected}'")
  endif()
endfunction()
