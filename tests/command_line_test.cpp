// SPDX-License-Identifier: MIT

#include "app/command_line.h"

#include <gtest/gtest.h>

#include <QStringList>

#include "app/quoted.h"

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Runs ReadCommandLine and Quoted over tables of command lines and typed texts. Line puts the
// program name in front of the arguments, and Text turns a QString into a std::string that gtest
// can print. An empty result from ReadCommandLine means the program goes on; otherwise it holds an
// exit code and a text for output or for error. QtOptions tells whether Qt's own options may still
// be among the arguments, which decides if an unknown one is passed over or reported.
QStringList Line(std::initializer_list<QString> arguments) {
  QStringList line{u"drinkcalc"_s};
  line.append(QStringList(arguments));
  return line;
}

std::string Text(const QString& text) { return text.toStdString(); }

const QString kVersionText = u"drinkcalc 1.0.0.0\n"_s;

TEST(ReadCommandLine, PrintsHelpAndVersionBeforeQtWhereverTheyStand) {
  struct Case {
    QStringList line;
    QString output;  // the start of it
  };
  // The first of the two options decides: with --version before --help the version is printed.
  // Arguments the program does not know, such as fusion or --bogus, do not stop the search while
  // Qt's options are still in.
  const Case cases[] = {
      {Line({u"--version"_s}), kVersionText},
      {Line({u"-v"_s}), kVersionText},
      {Line({u"-version"_s}), kVersionText},
      {Line({u"-style"_s, u"fusion"_s, u"--version"_s, u"--help"_s}), kVersionText},
      {Line({u"--help"_s}), u"Использование: drinkcalc [параметры]\n"_s},
      {Line({u"-h"_s}), u"Использование: drinkcalc [параметры]\n"_s},
      {Line({u"--bogus"_s, u"-help"_s}), u"Использование: drinkcalc [параметры]\n"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.line.join(u' ')));
    const auto exit = ReadCommandLine(c.line, QtOptions::StillIn);
    // An empty optional ends the whole test here, as the checks below dereference it.
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, 0);
    // Only the start is compared, so the help rows need no more than the usage line.
    EXPECT_TRUE(exit->output.startsWith(c.output)) << Text(exit->output);
    EXPECT_TRUE(exit->error.isEmpty());
  }
}

TEST(ReadCommandLine, HelpListsBothOptions) {
  const auto exit = ReadCommandLine(Line({u"--help"_s}), QtOptions::StillIn);
  ASSERT_TRUE(exit.has_value());
  // The line feed in front pins each option to the start of its own line.
  EXPECT_TRUE(exit->output.contains(u"\n  -h, --help     Показать справку"_s));
  EXPECT_TRUE(exit->output.contains(u"\n  -v, --version  Показать название и версию"_s));
}

TEST(ReadCommandLine, GoesOnWithWhatIsNotTheProgramsToJudge) {
  struct Case {
    QStringList line;
    QtOptions qtOptions;
  };
  // The argument ---help passes here but is an error in the next test, where Qt's options are
  // already out.
  const Case cases[] = {
      {Line({}), QtOptions::StillIn},
      {Line({}), QtOptions::TakenOut},
      {Line({u"--"_s}), QtOptions::TakenOut},
      // Before Qt, an unknown option may be Qt's, an argument the value of one.
      {Line({u"-platform"_s, u"offscreen"_s, u"---help"_s, u"-display=:7"_s}), QtOptions::StillIn},
      // After "--" nothing is an option.
      {Line({u"--"_s, u"--help"_s, u"-v=1"_s}), QtOptions::StillIn},
  };
  for (const Case& c : cases) {
    const auto exit = ReadCommandLine(c.line, c.qtOptions);
    EXPECT_FALSE(exit.has_value())
        << Text(c.line.join(u' ')) << ": " << (exit ? Text(exit->error) : "");
  }
}

TEST(ReadCommandLine, EndsWithAUsageErrorNamingTheArgumentAsWritten) {
  struct Case {
    QStringList line;
    QtOptions qtOptions;
    QString what;
  };
  // The first faulty argument is the one named: -x, not the --bogus after it. A value on -v=1 is
  // an error even after a valid --version. Behind "--" the same -x counts as an extra argument
  // instead of an unknown option.
  const Case cases[] = {
      {Line({u"--help=x"_s}), QtOptions::StillIn, u"лишнее значение в параметре «--help=x»"_s},
      {Line({u"-h=yes"_s}), QtOptions::StillIn, u"лишнее значение в параметре «-h=yes»"_s},
      {Line({u"--version"_s, u"-v=1"_s}), QtOptions::StillIn,
       u"лишнее значение в параметре «-v=1»"_s},
      {Line({u"---help"_s}), QtOptions::TakenOut, u"неизвестный параметр «---help»"_s},
      {Line({u"-x"_s, u"--bogus"_s}), QtOptions::TakenOut, u"неизвестный параметр «-x»"_s},
      {Line({u"-platform=offscreen"_s}), QtOptions::TakenOut,
       u"неизвестный параметр «-platform=offscreen»"_s},
      {Line({u"пиво"_s}), QtOptions::TakenOut, u"лишний аргумент «пиво»"_s},
      {Line({u"--"_s, u"-x"_s}), QtOptions::TakenOut, u"лишний аргумент «-x»"_s},
      {Line({u"--bogus\n\x1b[2J"_s}), QtOptions::TakenOut,
       u"неизвестный параметр «--bogus␊␛[2J»"_s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Text(c.line.join(u' ')));
    const auto exit = ReadCommandLine(c.line, c.qtOptions);
    ASSERT_TRUE(exit.has_value());
    EXPECT_EQ(exit->code, kUsageError);
    EXPECT_EQ(exit->error, u"drinkcalc: "_s + c.what + u"; список параметров: drinkcalc --help"_s);
    EXPECT_TRUE(exit->output.isEmpty());
  }
}

TEST(Quoted, ShowsWhatWasTypedOnOneSafeShortLine) {
  struct Case {
    QString typed;
    QString shown;
  };
  // Exactly at the limit: forty characters are shown whole, and one more brings the ellipsis.
  const QString forty(40, u'x');
  const Case cases[] = {
      {u"пиво"_s, u"«пиво»"_s},
      {u""_s, u"«»"_s},
      {u"a\nb\tc\rd"_s, u"«a␊b␉c␍d»"_s},
      {u"\x1b]0;title\x07"_s, u"«␛]0;title␇»"_s},
      {u"x\x7f"_s, u"«x␡»"_s},
      // C1 controls, a right-to-left override and a line separator.
      {u"a\u009b31mb\u202ec\u2028d"_s, u"«a�31mb�c�d»"_s},
      {forty, u'«' + forty + u'»'},
      {forty + u'y', u'«' + forty + u"…»"_s},
      // Cut after a whole character: е with its accent, an emoji with both
      // of its halves.
      {QString(39, u'x') + u"е\u0301tail"_s, u'«' + QString(39, u'x') + u"е\u0301…»"_s},
      {QString(39, u'x') + u"🍺tail"_s, u'«' + QString(39, u'x') + u"🍺…»"_s},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Text(Quoted(c.typed)), Text(c.shown));
  }
  // The three units beyond the limit are the two quotation marks and the ellipsis, however long
  // the text.
  EXPECT_EQ(Quoted(QString(100'000, u'x')).size(), kQuotedCharacters + 3);
}

}  // namespace
}  // namespace drinkcalc
