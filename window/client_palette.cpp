// SPDX-License-Identifier: MIT

#include "window/client_palette.h"

namespace drinkcalc {
namespace {

// Builds the palette from a table of colour roles, each row giving one colour for the active and
// inactive groups and another for the disabled one. ClientPalette copies every row into a new
// palette, so changing a colour or covering a further role takes only an edit to the table.
struct RoleColour {
  QPalette::ColorRole role;
  QRgb active;  // also when the window is inactive
  QRgb disabled;
};

// The light look of a classic desktop; the form's background is E0E0E0.
constexpr RoleColour kColours[] = {
    {QPalette::Window, 0xE0E0E0, 0xE0E0E0},      {QPalette::WindowText, 0x000000, 0x6D6D6D},
    {QPalette::Base, 0xFFFFFF, 0xF0F0F0},        {QPalette::AlternateBase, 0xF5F5F5, 0xF5F5F5},
    {QPalette::Text, 0x000000, 0x6D6D6D},        {QPalette::PlaceholderText, 0x6D6D6D, 0x6D6D6D},
    {QPalette::Button, 0xF0F0F0, 0xF0F0F0},      {QPalette::ButtonText, 0x000000, 0x6D6D6D},
    {QPalette::BrightText, 0xFFFFFF, 0xFFFFFF},  {QPalette::Light, 0xFFFFFF, 0xFFFFFF},
    {QPalette::Midlight, 0xE3E3E3, 0xE3E3E3},    {QPalette::Mid, 0xA0A0A0, 0xA0A0A0},
    {QPalette::Dark, 0xA0A0A0, 0xA0A0A0},        {QPalette::Shadow, 0x696969, 0x696969},
    {QPalette::Highlight, 0x0063B1, 0xC0C0C0},   {QPalette::HighlightedText, 0xFFFFFF, 0x6D6D6D},
    {QPalette::Link, 0x0000EE, 0x0000EE},        {QPalette::LinkVisited, 0x551A8B, 0x551A8B},
    {QPalette::ToolTipBase, 0xFFFFE1, 0xFFFFE1}, {QPalette::ToolTipText, 0x000000, 0x000000},
};

}  // namespace

QPalette ClientPalette() {
  // Starts with no role set: a role missing from the table is left for the widget to resolve from
  // its parent or the theme.
  QPalette palette;
  for (const RoleColour& colour : kColours) {
    // QColor takes a QRgb as opaque whatever its top byte, so the table can leave alpha out.
    palette.setColor(QPalette::Active, colour.role, QColor(colour.active));
    // A selection thus stays 0063B1 when the window loses the focus, and turns C0C0C0 only when
    // disabled.
    palette.setColor(QPalette::Inactive, colour.role, QColor(colour.active));
    palette.setColor(QPalette::Disabled, colour.role, QColor(colour.disabled));
  }
  return palette;
}

}  // namespace drinkcalc
