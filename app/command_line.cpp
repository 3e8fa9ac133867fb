// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <QCommandLineParser>
#include <cstdio>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Qt's standard options, which QApplication takes out of the command line
// itself; the ones with a value take the next argument or "=value".
struct QtOption {
  QStringView name;
  bool takesValue;
};

constexpr QtOption kQtOptions[] = {
    {u"platform", true},
    {u"platformpluginpath", true},
    {u"platformtheme", true},
    {u"plugin", true},
    {u"qwindowgeometry", true},
    {u"qwindowicon", true},
    {u"qwindowtitle", true},
    {u"session", true},
    {u"display", true},
    {u"geometry", true},
    {u"name", true},
    {u"title", true},
    {u"visual", true},
    {u"ncols", true},
    {u"cmap", true},
    {u"style", true},
    {u"stylesheet", true},
    {u"qmljsdebugger", true},
    {u"reverse", false},
    {u"widgetcount", false},
    {u"nograb", false},
    {u"dograb", false},
    {u"sync", false},
};

struct ProgramOption {
  QStringView shortName;
  QStringView longName;
  QStringView description;

  QStringList names() const { return {shortName.toString(), longName.toString()}; }
};

constexpr ProgramOption kHelp{u"h", u"help", u"Показать справку по параметрам и выйти."};
constexpr ProgramOption kVersion{u"v", u"version",
                                 u"Показать название и версию программы и выйти."};

constexpr int kUsageError = 2;
constexpr int kNoDisplay = 1;

const QtOption* FindQtOption(QStringView argument) {
  // Qt reads "--platform" as "-platform"; "-style=fusion" names "style".
  if (!argument.startsWith(u'-') || argument == u"-" || argument == u"--") return nullptr;
  argument = argument.mid(argument.startsWith(u"--") ? 2 : 1);
  const QStringView name = argument.left(argument.indexOf(u'='));
  for (const QtOption& option : kQtOptions) {
    if (option.name == name && (option.takesValue || name.size() == argument.size())) {
      return &option;
    }
  }
  return nullptr;
}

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
    text += u"  "_s + OptionNames(option->names()).leftJustified(15);
    text += option->description;
    text += u'\n';
  }
  text += u"\nПринимаются и стандартные параметры Qt: -platform, -style, -reverse и другие.\n"_s;
  return text;
}

// The argument as the user wrote it that QCommandLineParser names, without
// its dashes, as unknown.
QString WrittenOption(const QStringList& arguments, const QString& name) {
  for (const QString& argument : arguments) {
    QStringView option(argument);
    while (option.startsWith(u'-')) option = option.mid(1);
    if (option.left(option.indexOf(u'=')) == name) return argument;
  }
  return name;
}

CommandLineExit Printed(QString output) {
  return {.code = 0, .output = std::move(output), .error = {}};
}

CommandLineExit Failed(int code, const QString& why) {
  return {.code = code, .output = {}, .error = u"drinkcalc: "_s + why};
}

CommandLineExit UsageError(const QString& what) {
  return Failed(kUsageError, what + u"; список параметров: drinkcalc --help"_s);
}

enum class Stream { Output, Error };

#ifdef Q_OS_WIN
// A GUI program has no console of its own: it writes to the console it was
// started from, in UTF-16, or to wherever its output was redirected, in UTF-8.
void Print(Stream stream, const QString& text) {
  HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  HANDLE console = INVALID_HANDLE_VALUE;
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) {
    if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) return;
    console = CreateFileW(L"CONOUT$", GENERIC_WRITE, FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0,
                          nullptr);
    if (console == INVALID_HANDLE_VALUE) return;
    handle = console;
  }
  DWORD written = 0;
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) {
    WriteConsoleW(handle, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr);
  } else {
    const QByteArray bytes = text.toUtf8();
    WriteFile(handle, bytes.constData(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  }
  if (console != INVALID_HANDLE_VALUE) CloseHandle(console);
}
#else
void Print(Stream stream, const QString& text) {
  std::fputs(text.toLocal8Bit().constData(), stream == Stream::Output ? stdout : stderr);
}
#endif

}  // namespace

DisplayEnvironment DisplayEnvironment::OfProcess() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
  return {.x11 = !qEnvironmentVariableIsEmpty("DISPLAY"),
          .wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"),
          .platform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")};
#else
  return {.platform = true};
#endif
}

std::optional<CommandLineExit> ReadCommandLine(const QStringList& arguments,
                                               const DisplayEnvironment& environment) {
  QStringList ours{arguments.value(0)};
  bool platformOption = false;
  for (qsizetype i = 1; i < arguments.size(); ++i) {
    const QtOption* option = FindQtOption(arguments[i]);
    if (option == nullptr) {
      ours << arguments[i];
      continue;
    }
    platformOption |= option->name == u"platform";
    if (option->takesValue && !arguments[i].contains(u'=')) ++i;
  }

  QCommandLineParser parser;
  // -version as --version, like Qt's own one-dash words.
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  const QCommandLineOption help(kHelp.names(), kHelp.description.toString());
  const QCommandLineOption version(kVersion.names(), kVersion.description.toString());
  parser.addOptions({help, version});
  parser.parse(ours);
  if (const QStringList unknown = parser.unknownOptionNames(); !unknown.isEmpty()) {
    return UsageError(u"неизвестный параметр «"_s + WrittenOption(ours, unknown.first()) + u'»');
  }
  if (parser.isSet(help)) return Printed(HelpText());
  if (parser.isSet(version)) return Printed(u"drinkcalc " DRINKCALC_VERSION "\n"_s);
  if (const QStringList extra = parser.positionalArguments(); !extra.isEmpty()) {
    return UsageError(u"лишний аргумент «"_s + extra.first() + u'»');
  }
  if (!environment.x11 && !environment.wayland && !environment.platform && !platformOption) {
    return Failed(kNoDisplay,
                  u"программе нужен графический рабочий стол, а ни DISPLAY, ни WAYLAND_DISPLAY "
                  u"не заданы"_s);
  }
  return std::nullopt;
}

std::optional<int> HandleCommandLine(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const auto exit = ReadCommandLine(arguments, DisplayEnvironment::OfProcess());
  if (!exit) return std::nullopt;
  Print(Stream::Output, exit->output);
  if (!exit->error.isEmpty()) Print(Stream::Error, exit->error + u'\n');
  return exit->code;
}

}  // namespace drinkcalc
