// SPDX-License-Identifier: MIT

#include <cerrno>
#include <cstdio>

#include "app/process_io.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// The C library's reasons are English until QApplication sets the locale,
// and even then only where its translations are installed.
QString Reason(int error) {
  switch (error) {
    case ENOSPC:
      return u"нет места на устройстве"_s;
    case EBADF:
      return u"поток закрыт"_s;
    case EPIPE:
      return u"читающая сторона канала закрыта"_s;
    case EIO:
      return u"ошибка ввода-вывода"_s;
    default:
      return qt_error_string(error);
  }
}

}  // namespace

QStringList ProcessArguments(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  return arguments;
}

std::optional<QString> WriteToStream(Stream stream, const QString& text) {
  std::FILE* const file = stream == Stream::Output ? stdout : stderr;
  const QByteArray bytes = text.toLocal8Bit();
  errno = 0;
  const auto size = static_cast<std::size_t>(bytes.size());
  // The flush is where a full disk or a closed stream shows.
  if (std::fwrite(bytes.constData(), 1, size, file) == size && std::fflush(file) == 0) {
    return std::nullopt;
  }
  return Reason(errno);
}

}  // namespace drinkcalc
