// SPDX-License-Identifier: MIT

#include "app/start_up.h"

#include <QCoreApplication>

#include "app/command_line.h"
#include "app/displays.h"
#include "app/process_io.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

CommandLineExit NoDisplay() {
  return {.code = kFailed,
          .output = {},
          .error =
              u"drinkcalc: программе нужен графический рабочий стол, а не заданы ни DISPLAY, "
              u"ни WAYLAND_DISPLAY, ни параметр -display"_s};
}

// Prints what the exit asks for; output that cannot be written is a failure
// of its own, as with GNU's tools. An error message that cannot be written
// has nowhere to be reported, and its code already says the program failed.
int Report(const CommandLineExit& exit) {
  int code = exit.code;
  if (!exit.output.isEmpty()) {
    if (const auto failure = WriteToStream(Stream::Output, exit.output)) {
      code = kFailed;
      (void)WriteToStream(Stream::Error, u"drinkcalc: ошибка записи: "_s + *failure + u'\n');
    }
  }
  if (!exit.error.isEmpty()) (void)WriteToStream(Stream::Error, exit.error + u'\n');
  return code;
}

}  // namespace

std::optional<int> AnswerBeforeQt(int argc, char* argv[]) {
  const QStringList arguments = ProcessArguments(argc, argv);
  if (const auto exit = ReadCommandLine(arguments, QtOptions::StillIn)) return Report(*exit);
  if (!DisplayChoice::OfProcess(arguments).InReach()) return Report(NoDisplay());
  return std::nullopt;
}

std::optional<int> AnswerWhatQtLeft() {
  if (const auto exit = ReadCommandLine(QCoreApplication::arguments(), QtOptions::TakenOut)) {
    return Report(*exit);
  }
  return std::nullopt;
}

}  // namespace drinkcalc
