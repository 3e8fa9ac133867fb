// SPDX-License-Identifier: MIT

#include <windows.h>

#include "app/system_libraries.h"

namespace drinkcalc {

void LoadLibrariesFromSystemOnly() {
  // Every Windows the program's manifest names has it; should it fail, the
  // loads go on as before, which is no reason to refuse to start.
  SetDefaultDllDirectories(LOAD_LIBRARY_SEARCH_SYSTEM32);
}

}  // namespace drinkcalc
