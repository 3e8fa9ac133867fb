// SPDX-License-Identifier: MIT

// What the page asks of the program's own rules and texts, as a plain C
// interface for its script (app.js). Texts are UTF-16: the page hands each in
// with its length, and each text handed back is NUL-terminated in one buffer
// of the bridge, which the next call overwrites. The page reads and writes
// numbers with its language's decimal separator, as the window does with the
// system's. Its form fields G and K live here, as the window's do in it.

#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "rules/tips.h"
#include "rules/volume.h"
#include "texts/form_texts.h"
#include "texts/message_texts.h"

namespace {

using namespace drinkcalc;

RegionalSettings regional;
Readings readings;
MessageRequest message;
std::u16string handed;

const char16_t* Hand(std::u16string_view text) {
  handed = text;
  return handed.c_str();
}

std::u16string_view Text(const char16_t* units, int length) {
  return {units, static_cast<std::size_t>(length)};
}

// The style of the message now held, as the page's dialog shows it.
int Keep(const MessageRequest& request) {
  message = request;
  return static_cast<int>(message.style);
}

// The form's control of that name, if the form has one.
const ControlText* Control(const char16_t* units, int length) {
  const std::u16string_view name = Text(units, length);
  for (const ControlText& control : kControlTexts) {
    if (control.control == name) return &control;
  }
  return nullptr;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE void drinkcalc_set_decimal_separator(const char16_t* units, int length) {
  regional.decimalSeparator = Text(units, length);
}

// The text of the form's control of that name, as the page's elements are
// named: a caption, a box's initial text, the level selected at start-up, the
// title. Empty for any other name.
EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_form_text(const char16_t* units, int length) {
  const ControlText* control = Control(units, length);
  return Hand(control != nullptr ? control->text : std::u16string_view{});
}

// The caption of the messages' one button.
EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_message_button() { return Hand(kMessageButton); }

// The most characters the box of that name takes.
EMSCRIPTEN_KEEPALIVE int drinkcalc_max_length(const char16_t* units, int length) {
  const ControlText* control = Control(units, length);
  return control != nullptr ? control->maxLength : 0;
}

// The level list's entry at the index; null past the last.
EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_level(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= kLevels.size()) return nullptr;
  return Hand(kLevels[static_cast<std::size_t>(index)].name);
}

EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_strength_tip(const char16_t* units, int length) {
  return Hand(StrengthTip(Text(units, length), regional));
}

EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_company_tip(const char16_t* units, int length) {
  return Hand(CompanyTip(Text(units, length), regional));
}

// Each of these holds a message to show and gives its style (64 for
// information, 48 for the exclamation mark); the calculation gives 0 when
// there is none to show.
EMSCRIPTEN_KEEPALIVE int drinkcalc_startup_warning() { return Keep(StartupWarning()); }

EMSCRIPTEN_KEEPALIVE int drinkcalc_about() { return Keep(AboutMessage()); }

EMSCRIPTEN_KEEPALIVE int drinkcalc_calculate(const char16_t* strength, int strengthLength,
                                             const char16_t* people, int peopleLength,
                                             const char16_t* level, int levelLength) {
  try {
    const std::optional<MessageRequest> result =
        LitresNeeded(Text(strength, strengthLength), Text(people, peopleLength),
                     Text(level, levelLength), readings, regional);
    return result ? Keep(*result) : 0;
  } catch (const RuntimeError& error) {
    return Keep(CalculationError(error.kind()));
  }
}

EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_message_title() { return Hand(message.title); }

// Its lines joined by CR LF.
EMSCRIPTEN_KEEPALIVE const char16_t* drinkcalc_message_prompt() { return Hand(message.prompt); }

}  // extern "C"
