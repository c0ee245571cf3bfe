#pragma once

#include <QFont>

namespace twinlark {

// The panels' fonts. Places are fixed pixels at 96 dpi, so the sizes are pixels too (8.25 pt is
// 11 px, 12 pt is 16 px): a desktop set to another dpi must not overflow the fixed labels.
// Liberation Sans stands in for "MS Sans Serif" and Arial; both carry Cyrillic.
QFont PanelFont();      // "MS Sans Serif" 8.25 pt
QFont PanelBoldFont();  // the same, bold
QFont HeadingFont();    // Arial 12 pt bold

}  // namespace twinlark
