// SPDX-License-Identifier: MIT

#include "texts/message_texts.h"

#include "runtime/text.h"
#include "texts/author.h"

namespace drinkcalc {
namespace {

// Assembles the program's Russian messages as MessageRequest values. Each function joins fixed
// sentences and shared constants into a prompt, adds a title and an icon style, and returns the
// request without showing it. Nothing is kept between calls, so their order does not matter here.
// Display is the caller's part: the web bridge, for one, stores the request and hands its style,
// title and prompt to the page.
constexpr std::u16string_view kConditionSentence =
    u"Расчет ведется с условием не дворовой пьянки, а культурного времяпровождения с обильной "
    u"пищей.";
constexpr std::u16string_view kLiabilitySentence =
    u"Автор не несет ответственности за ущерб принесенный здоровью из-за неверных расчетов "
    u"программы.";

}  // namespace

MessageRequest StartupWarning() {
  return {
      .prompt = Join({u"ПРЕДУПРЕЖДЕНИЕ", kLineBreak, kLineBreak, kConditionSentence, kLineBreak,
                      kLiabilitySentence}),
      .style = MessageStyle::Information,
      .title = u"Предупреждение",
  };
}

MessageRequest AboutMessage() {
  return {
      .prompt = Join({u"Программа написана ", kAuthorInstrumental, u" aka ", kAuthorNickname, u".",
                      kLineBreak, u"Использован расчет методом ТАРВИК.", kLineBreak,
                      u"С предложениями и пожеланиями пишите на ", kContactEmail, kLineBreak,
                      kLineBreak, u"Приятных вам пьянок!"}),
      .style = MessageStyle::Information,
      .title = u"О программе",
  };
}

MessageRequest CalculationError(RuntimeErrorKind kind) {
  std::u16string_view reason;
  // A new RuntimeErrorKind needs its own case: without one, reason stays empty and the prompt ends
  // after the colon.
  switch (kind) {
    case RuntimeErrorKind::DivisionByZero:
      reason = u"градус и количество человек должны быть отличны от нуля.";
      break;
    case RuntimeErrorKind::Overflow:
      reason = u"слишком большое число.";
      break;
  }
  return {
      .prompt = Join({u"Невозможно выполнить расчет: ", reason}),
      .style = MessageStyle::Exclamation,
      .title = u"Ошибка",
  };
}

}  // namespace drinkcalc
