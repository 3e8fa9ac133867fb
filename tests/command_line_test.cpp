// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

constexpr DisplayEnvironment kX11{.x11 = true};
constexpr DisplayEnvironment kNoDisplay{};

QStringList Line(std::initializer_list<QString> arguments) {
  QStringList line{u"drinkcalc"_s};
  line.append(QStringList(arguments));
  return line;
}

std::string Text(const QString& text) { return text.toStdString(); }

TEST(ReadCommandLine, StartsTheWindowWhenThereIsSomewhereToShowIt) {
  struct Case {
    const char* name;
    QStringList line;
    DisplayEnvironment environment;
  };
  const Case cases[] = {
      {"X11", Line({}), kX11},
      {"Wayland only", Line({}), {.wayland = true}},
      {"QT_QPA_PLATFORM", Line({}), {.platform = true}},
      {"-platform", Line({u"-platform"_s, u"offscreen"_s}), kNoDisplay},
      {"--platform", Line({u"--platform"_s, u"offscreen"_s}), kNoDisplay},
      {"Qt's options",
       Line({u"-style"_s, u"fusion"_s, u"-reverse"_s, u"-stylesheet=a.qss"_s, u"-qwindowtitle"_s,
             u"Заголовок"_s, u"--widgetcount"_s}),
       kX11},
  };
  for (const Case& c : cases) {
    const auto exit = ReadCommandLine(c.line, c.environment);
    EXPECT_FALSE(exit.has_value()) << c.name << ": " << (exit ? Text(exit->error) : "");
  }
}

TEST(ReadCommandLine, PrintsHelpAndVersionWithoutADisplay) {
  for (const QString& option : {u"--version"_s, u"-v"_s, u"-version"_s}) {
    const auto exit = ReadCommandLine(Line({u"-style"_s, u"fusion"_s, option}), kNoDisplay);
    ASSERT_TRUE(exit.has_value()) << Text(option);
    EXPECT_EQ(exit->code, 0);
    EXPECT_EQ(exit->output, u"drinkcalc 1.0.0.0\n"_s);
    EXPECT_TRUE(exit->error.isEmpty());
  }
  for (const QString& option : {u"--help"_s, u"-h"_s}) {
    const auto exit = ReadCommandLine(Line({option}), kNoDisplay);
    ASSERT_TRUE(exit.has_value()) << Text(option);
    EXPECT_EQ(exit->code, 0);
    EXPECT_TRUE(exit->output.startsWith(u"Использование: drinkcalc [параметры]\n"_s));
    EXPECT_TRUE(exit->output.contains(u"\n  -h, --help     Показать справку"_s));
    EXPECT_TRUE(exit->output.contains(u"\n  -v, --version  Показать название и версию"_s));
    EXPECT_TRUE(exit->error.isEmpty());
  }
}

TEST(ReadCommandLine, EndsWithOneLineForWhatItCannotTake) {
  struct Case {
    QStringList line;
    DisplayEnvironment environment;
    int code;
    QString error;
  };
  const Case cases[] = {
      {Line({u"-x"_s}), kX11, 2,
       u"drinkcalc: неизвестный параметр «-x»; список параметров: drinkcalc --help"_s},
      {Line({u"-reverse"_s, u"--bogus"_s}), kX11, 2,
       u"drinkcalc: неизвестный параметр «--bogus»; список параметров: drinkcalc --help"_s},
      {Line({u"пиво"_s}), kX11, 2,
       u"drinkcalc: лишний аргумент «пиво»; список параметров: drinkcalc --help"_s},
      {Line({}), kNoDisplay, 1,
       u"drinkcalc: программе нужен графический рабочий стол, а ни DISPLAY, ни WAYLAND_DISPLAY "
       u"не заданы"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.line.join(u' ')));
    const auto exit = ReadCommandLine(c.line, c.environment);
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, c.code);
    EXPECT_EQ(exit->error, c.error);
    EXPECT_TRUE(exit->output.isEmpty());
  }
}

}  // namespace
}  // namespace drinkcalc
