# SPDX-License-Identifier: MIT

# Writes the site's service worker, SITE/sw.js, from TEMPLATE: the site's
# FILES (names, comma-separated) to keep, and the cache to keep them in, named
# by the release's VERSION and a digest of the files' names and contents, so
# that any change to the site makes a new worker with a cache of its own. The
# file among them named WITHOUT_WEBASSEMBLY is kept apart: the worker fetches
# it only where the browser has no WebAssembly.
cmake_minimum_required(VERSION 3.25)

string(REPLACE "," ";" files "${FILES}")
set(listing "")
set(quoted "'./'")
foreach(file IN LISTS files)
  if(NOT EXISTS "${SITE}/${file}")
    message(FATAL_ERROR "the site has no ${file}")
  endif()
  file(SHA256 "${SITE}/${file}" digest)
  string(APPEND listing "${file} ${digest}\n")
  if(NOT file STREQUAL WITHOUT_WEBASSEMBLY)
    string(APPEND quoted ", '${file}'")
  endif()
endforeach()
string(SHA256 digest "${listing}")
string(SUBSTRING "${digest}" 0 12 digest)

set(DRINKCALC_CACHE_NAME "drinkcalc-${VERSION}-${digest}")
set(DRINKCALC_SITE_FILES "${quoted}")
set(DRINKCALC_WITHOUT_WEBASSEMBLY "${WITHOUT_WEBASSEMBLY}")
file(READ "${TEMPLATE}" worker)
string(CONFIGURE "${worker}" worker @ONLY)
file(WRITE "${SITE}/sw.js" "${worker}")
