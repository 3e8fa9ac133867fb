// SPDX-License-Identifier: MIT

// Prints the About message's prompt in UTF-8, line breaks as they are.

#include <QString>
#include <cstdio>

#include "texts/message_texts.h"

int main() {
  const QByteArray prompt = QString::fromStdU16String(drinkcalc::AboutMessage().prompt).toUtf8();
  return std::fwrite(prompt.data(), 1, prompt.size(), stdout) == std::size_t(prompt.size()) ? 0 : 1;
}
