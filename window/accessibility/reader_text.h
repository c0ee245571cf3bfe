#pragma once

#include <QString>

namespace twinlark {

// A text of the game as a screen reader should get it: without the signs a reader spells out
// as words. A colon ends a clause (dropped at the end, a comma inside), an ellipsis is a full
// stop, "<" and ">" go, and line breaks become blanks. What the player sees is unchanged.
QString ReaderText(const QString& shown);

// The sentences the reader is told of the clock and the pairs, each whole, with its number in
// the Russian form it takes: "Прошло 39 секунд.", "Осталась 21 секунда.", "Найдено 12 пар из
// 28."
QString TimeSentence(int seconds, bool countingDown);
QString PairsSentence(int found, int pairs);

// A row of the records table: "3, Тим Верес, 250", with ", новый рекорд" for the row just
// entered.
QString RecordRowSentence(int rank, const QString& name, const QString& seconds, bool isNew);

}  // namespace twinlark
