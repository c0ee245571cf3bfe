/*
 * Redirects the store through XDG_CONFIG_HOME, which SetUp points into a temporary folder after
 * saving the old value for TearDown. Tests can then prepare or inspect the store file as raw
 * bytes, without going through the code under test. The folder goes away with the fixture's
 * QTemporaryDir.
 */
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <ostream>

// Failures show texts as texts.
inline void PrintTo(const QString& text, std::ostream* os) {
  *os << '"' << text.toStdString() << '"';
}

namespace twinlark::testing {

// Points the store at a fresh temporary folder for one test and back afterwards.
class TempStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    saved_ = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
  }
  void TearDown() override { qputenv("XDG_CONFIG_HOME", saved_); }

  // SetUp does not create this folder, so a test starts with neither store nor folders.
  QString configHome() const { return dir_.filePath(QStringLiteral("config")); }
  QString storePath() const { return configHome() + QStringLiteral("/Kestavon/Twinlark.conf"); }

  // A missing or unreadable file gives the same empty result as an empty one.
  QByteArray storeBytes() const {
    QFile file(storePath());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  void setStoreBytes(const QByteArray& bytes) const {
    ASSERT_TRUE(QDir().mkpath(configHome() + QStringLiteral("/Kestavon")));
    QFile file(storePath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
  }

  QTemporaryDir dir_;

 private:
  QByteArray saved_;
};

}  // namespace twinlark::testing
