// SPDX-License-Identifier: MIT

// Writes the text that the page's HTML holds itself, for a browser that runs
// none of its script (page.cmake puts it there): UTF-8, escaped for HTML,
// as one line.

#include <cstdio>
#include <string>
#include <string_view>

#include "texts/page_texts.h"
#include "web/utf8.h"

namespace {

std::string EscapedForHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

}  // namespace

// With its line's end: emscripten writes the output out line by line, and a
// last line without one never.
int main() {
  const std::string note = EscapedForHtml(drinkcalc::Utf8(drinkcalc::kScriptNeeded)) + '\n';
  std::fwrite(note.data(), 1, note.size(), stdout);
}
