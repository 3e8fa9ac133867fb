// SPDX-License-Identifier: MIT

#include "app/startup_messages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdlib>
#include <mutex>

#include "app/command_line.h"
#include "app/display_loss.h"
#include "app/displays.h"
#include "app/process_io.h"
#include "app/startup_failure.h"

namespace drinkcalc {
namespace {

// A message with its context, copied: a plugin that failed may take the
// strings of its context with it.
struct HeldMessage {
  QtMsgType type;
  QByteArray file;
  int line;
  QByteArray function;
  QByteArray category;
  QString text;
};

// Qt reports on the platform plugins it tries in this category: a warning
// for one it could not find, a note for one it found and could not start.
constexpr char kPluginCategory[] = "qt.qpa.plugin";

// Where the environment names no runtime folder (a chroot, su, an
// autopkgtest), Qt makes one of its own in /tmp and says so as it starts. The
// program keeps nothing there, and the note would be the one line on standard
// error that is not the program's.
bool IsRuntimeFolderNote(QtMsgType type, const QString& text) {
  return type == QtWarningMsg && text.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set");
}

// Qt's Wayland text input warns when the compositor takes the keyboard from
// a surface it never gave it to, as mutter does when a message box closes.
bool IsTextInputLeaveNote(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  return type == QtWarningMsg && context.category != nullptr &&
         qstrncmp(context.category, "qt.qpa.", 7) == 0 &&
         text.contains(u"Got leave event for surface");
}

// The handler is a plain function, and Qt's threads may call it at once.
struct Startup {
  std::mutex mutex;
  bool installed = false;
  bool holding = true;
  bool windowShown = false;
  QtMessageHandler previous = nullptr;
  DisplayChoice displays;
  QList<HeldMessage> held;
  QList<PlatformAttempt> attempts;
};

Startup startup;

void NoteAttempt(QtMsgType type, const QString& text) {
  if (type != QtWarningMsg && type != QtInfoMsg) return;
  // The plugin's name is the message's first quoted word.
  const qsizetype open = text.indexOf(u'"');
  const qsizetype close = text.indexOf(u'"', open + 1);
  if (open < 0 || close < 0) return;
  startup.attempts.append(
      {.name = text.mid(open + 1, close - open - 1), .found = type == QtInfoMsg});
}

// At once: exit's handlers would take down a QApplication half made, or one
// whose display has gone.
[[noreturn]] void EndWith(const QString& lines) {
  (void)WriteToStream(Stream::Error, lines);
  std::_Exit(kFailed);
}

[[noreturn]] void EndStartup(const QString& fatalMessage) {
  const StartupStage stage =
      startup.holding ? StartupStage::PlatformStarting : StartupStage::PlatformStarted;
  EndWith(StartupFailureText(startup.attempts, startup.displays, fatalMessage, stage));
}

// Qt's release builds leave the file and the function out of the context.
const char* NullWhenNull(const QByteArray& text) {
  return text.isNull() ? nullptr : text.constData();
}

void Pass(const HeldMessage& message) {
  const QMessageLogContext context(NullWhenNull(message.file), message.line,
                                   NullWhenNull(message.function), NullWhenNull(message.category));
  startup.previous(message.type, context, message.text);
}

void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  std::unique_lock lock(startup.mutex);
  if (type == QtFatalMsg && !startup.windowShown) EndStartup(text);
  if (type == QtWarningMsg) {
    if (const auto line = DisplayLossText(text, startup.displays)) EndWith(*line + u'\n');
  }
  if (IsRuntimeFolderNote(type, text) || IsTextInputLeaveNote(type, context, text)) return;
  if (context.category != nullptr && qstrcmp(context.category, kPluginCategory) == 0) {
    NoteAttempt(type, text);
  }
  if (startup.holding) {
    startup.held.append({.type = type,
                         .file = context.file,
                         .line = context.line,
                         .function = context.function,
                         .category = context.category,
                         .text = text});
    return;
  }
  lock.unlock();
  startup.previous(type, context, text);
}

}  // namespace

StartupMessages::StartupMessages(int argc, char* argv[]) {
  const std::lock_guard lock(startup.mutex);
  startup.displays = DisplayChoice::OfProcess(ProcessArguments(argc, argv));
  startup.holding = true;
  startup.previous = qInstallMessageHandler(Handle);
  startup.installed = true;
}

StartupMessages::~StartupMessages() {
  PlatformStarted();
  const std::lock_guard lock(startup.mutex);
  if (!startup.installed) return;
  // A call under way may still reach Handle, which passes it on.
  qInstallMessageHandler(startup.previous);
  startup.installed = false;
}

void StartupMessages::PlatformStarted() {
  QList<HeldMessage> held;
  {
    const std::lock_guard lock(startup.mutex);
    startup.holding = false;
    held.swap(startup.held);
  }
  for (const HeldMessage& message : held) Pass(message);
}

void StartupMessages::WindowShown() {
  PlatformStarted();
  const std::lock_guard lock(startup.mutex);
  startup.windowShown = true;
}

}  // namespace drinkcalc
