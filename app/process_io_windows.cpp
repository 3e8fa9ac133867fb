// SPDX-License-Identifier: MIT

#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "app/process_io.h"

namespace drinkcalc {
namespace {

std::optional<QString> LastError() { return qt_error_string(-1).trimmed(); }

std::optional<QString> WriteToConsole(HANDLE console, QStringView text) {
  while (!text.isEmpty()) {
    DWORD written = 0;
    if (!WriteConsoleW(console, text.utf16(), static_cast<DWORD>(text.size()), &written, nullptr) ||
        written == 0) {
      return LastError();
    }
    text = text.sliced(written);
  }
  return std::nullopt;
}

std::optional<QString> WriteToFile(HANDLE file, const QByteArray& bytes) {
  qsizetype done = 0;
  while (done < bytes.size()) {
    DWORD written = 0;
    if (!WriteFile(file, bytes.constData() + done, static_cast<DWORD>(bytes.size() - done),
                   &written, nullptr) ||
        written == 0) {
      return LastError();
    }
    done += written;
  }
  return std::nullopt;
}

// A console takes UTF-16, whatever its code page; a file or a pipe gets
// UTF-8.
std::optional<QString> WriteTo(HANDLE handle, const QString& text) {
  DWORD mode = 0;
  if (GetConsoleMode(handle, &mode)) return WriteToConsole(handle, text);
  return WriteToFile(handle, text.toUtf8());
}

// A GUI program has no streams unless they were redirected: it writes to the
// console of the program that started it. Started from Explorer, it has
// nowhere to write to, which is no failure of writing.
std::optional<QString> WriteToParentConsole(const QString& text) {
  if (!AttachConsole(ATTACH_PARENT_PROCESS) && GetLastError() != ERROR_ACCESS_DENIED) {
    return std::nullopt;
  }
  // GetConsoleMode, and so the choice of WriteConsoleW, needs a handle that
  // can read as well as write.
  HANDLE console =
      CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                  nullptr, OPEN_EXISTING, 0, nullptr);
  if (console == INVALID_HANDLE_VALUE) return LastError();
  auto failure = WriteTo(console, text);
  CloseHandle(console);
  return failure;
}

}  // namespace

QStringList ProcessArguments(int argc, char* argv[]) {
  QStringList arguments;
  int count = 0;
  if (LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count)) {
    for (int i = 0; i < count; ++i) arguments << QString::fromWCharArray(wide[i]);
    LocalFree(wide);
    return arguments;
  }
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

std::optional<QString> WriteToStream(Stream stream, const QString& text) {
  HANDLE handle = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  if (handle == nullptr || handle == INVALID_HANDLE_VALUE) return WriteToParentConsole(text);
  return WriteTo(handle, text);
}

}  // namespace drinkcalc
