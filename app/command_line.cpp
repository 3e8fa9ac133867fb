// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCommandLineParser>

#include "app/quoted.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Holds views of string literals, which lets the options be constexpr; the parser and the help
// text both read these constants, so they cannot drift apart.
struct ProgramOption {
  QStringView shortName;
  QStringView longName;
  QStringView description;

  // Short name first, the order in which the help prints them.
  QStringList names() const { return {shortName.toString(), longName.toString()}; }
};

constexpr ProgramOption kHelp{u"h", u"help", u"Показать справку по параметрам и выйти."};
constexpr ProgramOption kVersion{u"v", u"version",
                                 u"Показать название и версию программы и выйти."};

// What one argument is to the program, as QCommandLineParser reads it.
enum class ArgumentKind { Help, Version, ValueNotTaken, UnknownOption, Positional, EndOfOptions };

// One argument at a time, so that the one at fault is named as written.
ArgumentKind Classify(const QString& argument) {
  QCommandLineParser parser;
  // -version as --version, like Qt's own one-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(kHelp.names(), kHelp.description.toString());
  const QCommandLineOption version(kVersion.names(), kVersion.description.toString());
  parser.addOptions({help, version});
  // The parser skips the first entry as the program's name, so one has to stand before the
  // argument. Unlike process(), parse() neither prints nor exits, which leaves the answer to the
  // caller.
  if (!parser.parse({u"drinkcalc"_s, argument})) {
    // Neither option takes a value, so that is the other error there is.
    return parser.unknownOptionNames().isEmpty() ? ArgumentKind::ValueNotTaken
                                                 : ArgumentKind::UnknownOption;
  }
  if (parser.isSet(help)) return ArgumentKind::Help;
  if (parser.isSet(version)) return ArgumentKind::Version;
  // A bare "--" parses well but leaves nothing behind, neither an option nor a positional
  // argument.
  return parser.positionalArguments().isEmpty() ? ArgumentKind::EndOfOptions
                                                : ArgumentKind::Positional;
}

// Turns {"h", "help"} into "-h, --help": a one-letter name gets one dash, a longer one two.
QString OptionNames(const QStringList& names) {
  QStringList written;
  for (const QString& name : names) written << (name.size() == 1 ? u"-"_s : u"--"_s) + name;
  return written.join(u", "_s);
}

QString HelpText() {
  QString text =
      u"Использование: drinkcalc [параметры]\n"
      u"Расчет необходимого объема выпивки на компанию.\n\n"
      u"Параметры:\n"_s;
  for (const ProgramOption* option : {&kHelp, &kVersion}) {
    // Pads "-h, --help" (10 characters) and "-v, --version" (13) to 15, so that the descriptions
    // line up. Names longer than that are not cut, but push their description to the right.
    text += u"  "_s + OptionNames(option->names()).leftJustified(15);
    text += option->description;
    text += u'\n';
  }
  text += u"\nПринимаются и стандартные параметры Qt: -platform, -style, -reverse и другие.\n"_s;
  return text;
}

CommandLineExit Printed(QString output) {
  return {.code = 0, .output = std::move(output), .error = {}};
}

// The text has no line end, since Report adds one to errors; output has to bring its own.
CommandLineExit UsageError(const QString& what) {
  return {.code = kUsageError,
          .output = {},
          .error = u"drinkcalc: "_s + what + u"; список параметров: drinkcalc --help"_s};
}

}  // namespace

std::optional<CommandLineExit> ReadCommandLine(const QStringList& arguments, QtOptions qtOptions) {
  const bool allOurs = qtOptions == QtOptions::TakenOut;
  std::optional<ArgumentKind> request;
  // Classify sees each argument alone, so the effect of "--" on those after it is kept here: in
  // "-- --help" the second is positional and asks for nothing.
  bool optionsEnded = false;
  for (const QString& argument : arguments.mid(1)) {
    const ArgumentKind kind = optionsEnded ? ArgumentKind::Positional : Classify(argument);
    switch (kind) {
      case ArgumentKind::Help:
      case ArgumentKind::Version:
        // The first request wins, but reading goes on, so a later error still overrides it:
        // "--help --version=1" ends with code 2 and prints no help.
        if (!request) request = kind;
        break;
      case ArgumentKind::ValueNotTaken:
        return UsageError(u"лишнее значение в параметре "_s + Quoted(argument));
      case ArgumentKind::UnknownOption:
        if (allOurs) return UsageError(u"неизвестный параметр "_s + Quoted(argument));
        break;
      case ArgumentKind::Positional:
        if (allOurs) return UsageError(u"лишний аргумент "_s + Quoted(argument));
        break;
      case ArgumentKind::EndOfOptions:
        optionsEnded = true;
        break;
    }
  }
  if (request == ArgumentKind::Help) return Printed(HelpText());
  if (request == ArgumentKind::Version) return Printed(u"drinkcalc " DRINKCALC_VERSION "\n"_s);
  return std::nullopt;
}

}  // namespace drinkcalc
