// SPDX-License-Identifier: MIT

// Writes, as JSON for the page's tests, what the page must show: the form's
// texts and the messages', the note where no script runs, and the shared
// tables of cases (tests/cases.h) under the full-stop and the comma locale,
// each text as the rules' tests take it there.

#include <cstdio>
#include <initializer_list>
#include <string>
#include <string_view>

#include "cases.h"
#include "locales.h"
#include "texts/form_texts.h"
#include "texts/message_texts.h"
#include "texts/page_texts.h"
#include "web/utf8.h"

namespace drinkcalc::testing {
namespace {

// Goes over the UTF-8 bytes, not the UTF-16 units: only quotes, backslashes and bytes below 0x20
// are escaped, so Cyrillic passes through unescaped. An empty text gives a pair of quotes.
std::string Quoted(std::u16string_view text) {
  std::string quoted = "\"";
  for (const char c : Utf8(text)) {
    if (c == '"' || c == '\\') {
      // The backslash goes first, then the character itself: a"b becomes a\"b.
      quoted += '\\';
      quoted += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + '"';
}

// The texts are copied into the result before it returns, so views of temporaries made in the call
// will do.
std::string Array(std::initializer_list<std::u16string_view> texts) {
  std::string array = "[";
  for (const std::u16string_view text : texts) {
    // The opening bracket is already there, so a size above 1 means that an element precedes this
    // one.
    if (array.size() > 1) array += ", ";
    array += Quoted(text);
  }
  return array + "]";
}

// The style goes out as the enumerator's number, unquoted, so renumbering MessageStyle changes the
// JSON.
std::string Message(const MessageRequest& message) {
  return "{\"title\": " + Quoted(message.title) + ", \"prompt\": " + Quoted(message.prompt) +
         ", \"style\": " + std::to_string(static_cast<int>(message.style)) + "}";
}

// Rows of texts, one a line.
class Rows {
 public:
  void Add(std::initializer_list<std::u16string_view> row) {
    // Even an empty row adds its two brackets, so rows_ is empty only before the first row and no
    // comma is lost.
    rows_ += (rows_.empty() ? "\n      " : ",\n      ") + Array(row);
  }
  std::string Json() const { return "[" + rows_ + "]"; }

 private:
  std::string rows_;
};

// One locale's object. The tips' inputs and the number in a result's prompt go through InLocale;
// the inputs of the results and of the impossible cases are written as the tables have them, alike
// under each locale.
std::string Locale(const RegionalSettings& regional) {
  Rows strength;
  Rows company;
  for (const TipCase& c : kStrengthTipCases) strength.Add({InLocale(c.text, regional), c.caption});
  for (const TipCase& c : kCompanyTipCases) company.Add({InLocale(c.text, regional), c.caption});
  // Texts that must give no tip join both tables with an empty caption, so a reader needs no
  // separate case for them.
  for (const char16_t* text : kNoNumbers) {
    strength.Add({InLocale(text, regional), u""});
    company.Add({InLocale(text, regional), u""});
  }
  Rows results;
  for (const LitresCase& c : kLitresCases) {
    results.Add({c.strength, c.people, c.level, ResultPrompt(InLocale(c.number, regional))});
  }
  Rows impossible;
  for (const ImpossibleCase& c : kImpossibleCases) {
    impossible.Add({c.strength, c.people, c.prompt});
  }
  return "{\"separator\": " + Quoted(regional.decimalSeparator) +
         ",\n    \"strengthTips\": " + strength.Json() +
         ",\n    \"companyTips\": " + company.Json() + ",\n    \"results\": " + results.Json() +
         ",\n    \"impossible\": " + impossible.Json() + "}";
}

// The name is not escaped, so it must need no escaping, and json must already be JSON: levels and
// [] give "levels": [].
std::string Member(std::string_view name, const std::string& json) {
  return "\"" + std::string(name) + "\": " + json;
}

void Write() {
  std::string form;
  // Control names become keys of one object, so they must differ for each text to survive parsing.
  for (const ControlText& named : kControlTexts) {
    form += (form.empty() ? "" : ", ") + Quoted(named.control) + ": " + Quoted(named.text);
  }
  std::string levels;
  for (const Level& level : kLevels) levels += (levels.empty() ? "" : ", ") + Quoted(level.name);
  std::string locales;
  for (const auto& locale : kLocales) {
    locales += (locales.empty() ? "\n  " : ",\n  ") + Locale(locale.settings);
  }
  // The members are written in this order; each value is complete JSON by now, with its own
  // brackets or quotes.
  const std::string members[] = {
      Member("form", "{" + form + "}"),
      Member("maxLength", "{\"txtG\": " + std::to_string(kStrengthMaxLength) +
                              ", \"txtK\": " + std::to_string(kPeopleMaxLength) + "}"),
      Member("levels", "[" + levels + "]"),
      Member("button", Quoted(kMessageButton)),
      Member("result", "{\"title\": " + Quoted(kResultTitle) + ", \"style\": " +
                           std::to_string(static_cast<int>(MessageStyle::Information)) + "}"),
      Member("warning", Message(StartupWarning())),
      Member("about", Message(AboutMessage())),
      Member("error", Message(CalculationError(RuntimeErrorKind::Overflow))),
      Member("scriptNeeded", Quoted(kScriptNeeded)),
      Member("locales", "[" + locales + "]"),
  };
  std::string json = "{";
  // As in Array, the size tells whether a member precedes: only the opening brace is there before
  // the first.
  for (const std::string& member : members) json += (json.size() > 1 ? ",\n " : "") + member;
  json += "}\n";
  std::fwrite(json.data(), 1, json.size(), stdout);
}

}  // namespace
}  // namespace drinkcalc::testing

int main() { drinkcalc::testing::Write(); }
