#pragma once

#include <QFont>

namespace twinlark {

// The panels' fonts. Places are fixed pixels at 96 dpi, so the sizes are pixels too (8.25 pt is
// 11 px, 12 pt is 16 px): a desktop set to another dpi must not overflow the fixed labels.
// Liberation Sans stands in for "MS Sans Serif" and Arial; both carry Cyrillic.
QFont PanelFont();      // "MS Sans Serif" 8.25 pt
QFont PanelBoldFont();  // the same, bold
QFont HeadingFont();    // Arial 12 pt bold

// Makes the panel font the application's default, before the window is built. Qt's line edits
// lay out their text in the default font while they are made, before their own font is set:
// with the desktop's font as the default, the game would load a font family at start-up that
// none of its widgets shows. Menus and tooltips keep the font they had.
void SetDefaultFont();

}  // namespace twinlark
