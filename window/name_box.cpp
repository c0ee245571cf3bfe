/*
 * Sets up the winner's name field and keeps its text free of lone surrogates, checking after every
 * change.
 */
#include "window/name_box.h"

#include <algorithm>

#include "persistence/Registry.h"
#include "window/fonts.h"

namespace twinlark {

NameBox::NameBox(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("thename"));
  setFont(PanelFont());
  setMaxLength(kMaxValueLength);
  setFocusPolicy(Qt::ClickFocus);
  setFrame(false);
  // The selector matches the object name set above; renaming only one of them loses the border.
  setStyleSheet(QStringLiteral(
      "QLineEdit#thename { border: 1px solid #000000; background: #FFFFFF; padding: 0 2px; }"));
  setText(QStringLiteral("Я"));
  connect(this, &QLineEdit::textChanged, this, &NameBox::DropBrokenHalf);
}

// The length limit counts UTF-16 code units and may cut a pasted character in two.
void NameBox::DropBrokenHalf() {
  const QString current = text();
  QString whole;
  whole.reserve(current.size());
  for (qsizetype i = 0; i < current.size(); ++i) {
    const QChar c = current[i];
    // A lone surrogate matches neither branch and is left out: "A" plus a high half becomes "A".
    if (c.isHighSurrogate() && i + 1 < current.size() && current[i + 1].isLowSurrogate()) {
      whole.append(c);
      whole.append(current[++i]);
    } else if (!c.isSurrogate()) {
      whole.append(c);
    }
  }
  if (whole.size() != current.size()) {
    const int cursor = std::min<int>(cursorPosition(), static_cast<int>(whole.size()));
    // setText emits textChanged and re-enters this method once; the text is then whole, so the
    // nested call stops. It also moves the cursor, hence the saved position.
    setText(whole);
    setCursorPosition(cursor);
  }
}

}  // namespace twinlark
