#pragma once

#include <QString>
#include <QUrl>
#include <functional>

class QLabel;

namespace twinlark {

// The address a link caption opens: as written when it names a scheme, otherwise as https.
QUrl LinkUrl(const QString& caption);

// Hands an address to the user's browser without waiting; says whether a browser took it (not
// whether the page then loads).
using UrlOpener = std::function<bool(const QUrl&)>;
UrlOpener DesktopOpener();

// The link label lbl(3), whose caption is the address it opens: a click opens what the
// caption reads at that moment.
// What the player is told when no browser took the address.
QString LinkFailedText();

class LinkOpener {
 public:
  // link must outlive this object.
  explicit LinkOpener(const QLabel& link, UrlOpener opener = DesktopOpener());

  // Whether a browser took the address.
  bool Open() const;

 private:
  const QLabel& link_;
  UrlOpener opener_;
};

}  // namespace twinlark
