/*
 * Turns the link label's caption into a URL and passes it to an opener, by default the desktop's
 * browser.
 */
#include "window/panels/link_opener.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <utility>

namespace twinlark {

QUrl LinkUrl(const QString& caption) {
  const QUrl written(caption, QUrl::StrictMode);
  if (written.isValid() && !written.scheme().isEmpty())
    return written;
  return QUrl(QStringLiteral("https://") + caption, QUrl::StrictMode);
}

UrlOpener DesktopOpener() {
  return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

LinkOpener::LinkOpener(const QLabel& link, UrlOpener opener)
    : link_(link), opener_(std::move(opener)) {}

QString LinkFailedText() {
  return QCoreApplication::translate("Panels", "Не удалось открыть сайт: браузер не найден.");
}

bool LinkOpener::Open() const {
  return opener_(LinkUrl(link_.text()));
}

}  // namespace twinlark
