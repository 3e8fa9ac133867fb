// SPDX-License-Identifier: MIT

#include "app/display_loss.h"

#include <gtest/gtest.h>

namespace drinkcalc {
namespace {

using namespace Qt::StringLiterals;

// Feeds DisplayLossText the warnings Qt gives when its display goes and compares the line made for
// the user. The warning's wording picks the kind of display and the cause, while DisplayChoice
// supplies the display's name. Nothing comes back for an unrelated warning, or for a broken
// Wayland connection that Qt will make again.
TEST(DisplayLossText, SaysInRussianWhichDisplayWentForEachOfQtsWarnings) {
  struct Case {
    const char* name;
    QString qtMessage;  // as Qt 6.4 or 6.8 writes it
    bool reconnects;    // QT_WAYLAND_RECONNECT set
    std::optional<QString> line;
  };
  DisplayChoice displays;
  displays.x11Display = u":7"_s;
  displays.waylandDisplay = u"wayland-1"_s;
  const QString broke = u"drinkcalc: прервалась связь с дисплеем Wayland «wayland-1»"_s;
  const Case cases[] = {
      {"compositor gone", u"The Wayland connection broke. Did the Wayland compositor die?"_s, false,
       broke},
      {"gone while reading, 6.8",
       u"The Wayland connection broke during blocking read event. Did the Wayland compositor die?"_s,
       false, broke},
      {"protocol error", u"The Wayland connection experienced a fatal error: Protocol error"_s,
       false, u"drinkcalc: связь с дисплеем Wayland «wayland-1» прервана из-за ошибки"_s},
      {"X server gone", u"The X11 connection broke (error 1). Did the X11 server die?"_s, false,
       u"drinkcalc: прервалась связь с дисплеем X11 «:7»"_s},
      {"X server gone, to Xlib", u"The X11 connection broke: I/O error (code 1)"_s, false,
       u"drinkcalc: прервалась связь с дисплеем X11 «:7»"_s},
      {"Qt connects again", u"The Wayland connection broke. Did the Wayland compositor die?"_s,
       true, std::nullopt},
      {"no reconnecting from a blocking read",
       u"The Wayland connection broke during blocking read event. Did the Wayland compositor die?"_s,
       true, broke},
      {"any other warning",
       u"QWidget::setTabOrder: 'first' and 'second' must be in the same window"_s, false,
       std::nullopt},
  };
  for (const Case& row : cases) {
    SCOPED_TRACE(row.name);
    // The display names are the same for all rows; only the reconnect flag varies.
    DisplayChoice choice = displays;
    choice.waylandReconnects = row.reconnects;
    // Optionals are compared, so a row expecting nullopt fails on an empty string too.
    EXPECT_EQ(DisplayLossText(row.qtMessage, choice), row.line);
  }
  // With no display named in the choice, the line falls back to wayland-0.
  EXPECT_EQ(DisplayLossText(u"The Wayland connection broke. Did the Wayland compositor die?"_s, {}),
            u"drinkcalc: прервалась связь с дисплеем Wayland «wayland-0»"_s);
}

}  // namespace
}  // namespace drinkcalc
