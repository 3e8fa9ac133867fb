// SPDX-License-Identifier: MIT

#pragma once

namespace drinkcalc {

// Windows looks for a library that is loaded by its name alone (Qt's
// uiautomationcore, qttestability) in the program's folder and in the
// current one before its own, and anybody may have put a file of that name
// in either. From here on such loads look in Windows' System32 alone; the
// program needs no library of any other folder. Elsewhere nothing changes.
// First thing in main, before Qt loads anything.
#ifdef _WIN32
void LoadLibrariesFromSystemOnly();
#else
inline void LoadLibrariesFromSystemOnly() {}
#endif

}  // namespace drinkcalc
