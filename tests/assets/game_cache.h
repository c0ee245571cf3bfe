#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace twinlark::testing {

// The game's names and a cache folder of the test's own, with a home beside it, for as long as
// it lives; then everything as it was.
class GameCache {
 public:
  GameCache()
      : savedCache_(qgetenv("XDG_CACHE_HOME")),
        savedHome_(qgetenv("HOME")),
        savedOrganization_(QCoreApplication::organizationName()),
        savedName_(QCoreApplication::applicationName()),
        savedVersion_(QCoreApplication::applicationVersion()) {
    EXPECT_TRUE(dir_.isValid());
    EXPECT_TRUE(QDir().mkpath(home()));
    qputenv("XDG_CACHE_HOME", QFile::encodeName(cacheHome()));
    qputenv("HOME", QFile::encodeName(home()));
    QCoreApplication::setOrganizationName(QStringLiteral("Kestavon"));
    QCoreApplication::setApplicationName(QStringLiteral("Twinlark"));
    QCoreApplication::setApplicationVersion(QStringLiteral("9.8.7"));
  }
  ~GameCache() {
    qputenv("XDG_CACHE_HOME", savedCache_);
    qputenv("HOME", savedHome_);
    QCoreApplication::setOrganizationName(savedOrganization_);
    QCoreApplication::setApplicationName(savedName_);
    QCoreApplication::setApplicationVersion(savedVersion_);
  }
  GameCache(const GameCache&) = delete;
  GameCache& operator=(const GameCache&) = delete;

  QString path() const { return dir_.path(); }
  QString home() const { return dir_.filePath(QStringLiteral("home")); }
  QString cacheHome() const { return dir_.filePath(QStringLiteral("cache")); }
  // The game's folder in the cache, which holds a folder per version.
  QString gameFolder() const { return cacheHome() + QStringLiteral("/Kestavon/Twinlark"); }
  QString versionFolder() const { return gameFolder() + QStringLiteral("/pictures-9.8.7"); }
  QString CopyPath(const QString& name, const QString& ratio = QStringLiteral("1.25")) const {
    return versionFolder() + QStringLiteral("/%1@%2x.pixels").arg(name, ratio);
  }

 private:
  QTemporaryDir dir_;
  QByteArray savedCache_;
  QByteArray savedHome_;
  QString savedOrganization_;
  QString savedName_;
  QString savedVersion_;
};

}  // namespace twinlark::testing
