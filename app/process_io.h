// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace drinkcalc {

// The program's command line as the user typed it, its name first. On
// Windows it comes from the wide command line, since argv holds only what
// the ANSI code page can.
QStringList ProcessArguments(int argc, char* argv[]);

enum class Stream { Output, Error };

// Writes the text whole to standard output or standard error; when it could
// not, says why, in a few words.
std::optional<QString> WriteToStream(Stream stream, const QString& text);

}  // namespace drinkcalc
