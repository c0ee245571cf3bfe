#pragma once

#include <QByteArrayView>
#include <QString>

namespace twinlark::conf {

// Why the file is not text the game reads as its store, though a user may take it for one:
// UTF-16 (with its byte order mark, or without it where the first character shows it), lines that
// end in carriage returns alone, or two byte order marks. Such a file reads as unreadable and is
// never rewritten, so that it is not seeded over. Empty for a file the game reads.
QString UnreadableForm(QByteArrayView file);

}  // namespace twinlark::conf
