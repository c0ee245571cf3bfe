#include "persistence/Registry.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include "child_writes.h"
#include "temp_store.h"

namespace twinlark {
namespace {

using testing::TempStoreTest;

QString Get(const QString& name) {
  return GetRegString(HKEY_CURRENT_USER, kKeyPath, name);
}
void Put(const QString& name, const QString& data) {
  PutRegString(HKEY_CURRENT_USER, kKeyPath, name, data);
}

class RegistryTest : public TempStoreTest {};

TEST_F(RegistryTest, WriteCreatesTheFileAsAUserFindsIt) {
  Put("SName0", QStringLiteral("Тим Верес"));
  Put("SScore0", "200");
  Put("SName0", QStringLiteral("Пётр"));
  const QByteArray file = storeBytes();
  EXPECT_TRUE(file.startsWith("# Kestavon Twinlark")) << file.constData();
  EXPECT_TRUE(file.endsWith(QStringLiteral("\nSName0=Пётр\nSScore0=200\n").toUtf8()))
      << file.constData();
  EXPECT_EQ(file.count("SName0="), 1);
}

TEST_F(RegistryTest, EveryCharacterRoundTripsOnOneLine) {
  const QString texts[] = {
      QStringLiteral("Тим Верес"),
      "line\nbreak",
      "carriage\rreturn",
      "\r\n",
      "\r",
      "a=b",
      "=",
      "==x==",
      "\\",
      "C:\\games\\",
      "\\n is not a line break",
      "\\u0041",
      "  two leading blanks",
      "trailing blank ",
      " ",
      "\t tab and blank \t",
      "#not a comment",
      ";not a comment",
      "[not a section]",
      QString(QChar(0)) + "nul",
      QStringLiteral("\U0001F426 bird"),
      QString(QChar(0xD800)) + "lone high surrogate",
      "lone low surrogate" + QString(QChar(0xDC00)),
      QString(QChar(0xFEFF)) + "byte order mark",
      "\x7f delete",
      "Ivanov, Petr",
      "@Variant(\\0\\0\\0\\x7f)",
      "\"quoted\"",
  };
  for (const QString& text : texts) {
    Put("SName1", text);
    EXPECT_EQ(Get("SName1"), text) << text.toStdString();
    EXPECT_EQ(storeBytes().count("SName1="), 1) << text.toStdString();
    EXPECT_EQ(storeBytes().count('\n'), 3) << "the header and one line: " << text.toStdString();
  }
}

// Another copy of the game writing between two reads, even at the same size within the same
// millisecond, is seen at once: nothing is cached.
TEST_F(RegistryTest, EveryReadSeesTheLatestFile) {
  Put("Time", "180");
  EXPECT_EQ(Get("Time"), "180");
  setStoreBytes("Time=240\n");
  EXPECT_EQ(Get("Time"), "240");
  setStoreBytes("Time=300\n");
  EXPECT_EQ(Get("Time"), "300");
}

TEST_F(RegistryTest, PathIsResolvedAtEveryCall) {
  Put("Time", "60");
  QTemporaryDir other;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(other.path()));
  EXPECT_EQ(Get("Time"), QString());
  Put("Time", "120");
  EXPECT_TRUE(QFile::exists(other.filePath("Kestavon/Twinlark.conf")));
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome()));
  EXPECT_EQ(Get("Time"), "60");
}

TEST_F(RegistryTest, RelativeConfigHomeFallsBackToHome) {
  qputenv("HOME", QFile::encodeName(dir_.path()));
  qputenv("XDG_CONFIG_HOME", "relative/config");
  Put("Time", "60");
  EXPECT_TRUE(QFile::exists(dir_.filePath(".config/Kestavon/Twinlark.conf")));
}

TEST_F(RegistryTest, OtherRootsAndKeyPathsAreNotTheGamesFile) {
  PutRegString(0x80000002u, kKeyPath, "Time", "60");
  EXPECT_FALSE(QFile::exists(storePath()));
  EXPECT_EQ(GetRegString(0x80000002u, kKeyPath, "Time"), QString());
  PutRegString(HKEY_CURRENT_USER, "..\\..\\escape\\", "Time", "60");
  PutRegString(HKEY_CURRENT_USER, "\\\\", "Time", "60");
  EXPECT_TRUE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
  PutRegString(HKEY_CURRENT_USER, "Kestavon\\Twinlark", "Time", "60");
  EXPECT_EQ(Get("Time"), "60") << "the trailing backslash does not make another key";
}

// What a user or another program may leave in the file.
TEST_F(RegistryTest, HandEditedFileReadsWhatIsReadable) {
  const struct {
    const char* what;
    QByteArray file;
    const char* name;
    QString expected;
  } cases[] = {
      {"blanks around", "  Time =  300  \n", "Time", "300"},
      {"crlf", "Time=300\r\nCellShell=1\r\n", "CellShell", "1"},
      {"no final line feed", "Time=300\nCellShell=2", "CellShell", "2"},
      {"byte order mark", "\xEF\xBB\xBFTime=300\n", "Time", "300"},
      {"a comma is text", "SName0=Ivanov, Petr\n", "SName0", "Ivanov, Petr"},
      {"a variant is text", "SName0=@Variant(\\0\\0\\0\\x7f)\n", "SName0", "@Variant(000x7f)"},
      {"sections are ignored", "[General]\nTime=60\n[Other]\n", "Time", "60"},
      {"last line wins", "Time=60\nTime=120\n", "Time", "120"},
      {"comment", "#Time=60\n;Time=30\n", "Time", QString()},
      {"no equals", "Time\n", "Time", QString()},
      {"empty value", "Time=\n", "Time", QString()},
      {"name is case sensitive", "time=60\n", "Time", QString()},
      {"latin-1 name", "SName0=M\xFCller\n", "SName0", QStringLiteral("Müller")},
      {"latin-1 escapes", "SName0=\xFF\\s\\u0041\n", "SName0", QStringLiteral("ÿ A")},
      {"invalid utf-8 elsewhere", "SName0=\xFF\xFEgarbage\nTime=60\n", "Time", "60"},
      {"overlong utf-8", "SName0=\xC0\xAF\n", "SName0", QStringLiteral("\u00C0\u00AF")},
      {"later bad line", "Time=180\nTime=\xFF\n", "Time", "180"},
      {"later good line", "Time=\xFF\nTime=180\n", "Time", "180"},
      {"last of the bad lines",
       "SName0=\xE9"
       "a\nSName0=\xE9"
       "b\n",
       "SName0", QStringLiteral("éb")},
      {"cyrillic", "SName0=Тим Верес\n", "SName0", QStringLiteral("Тим Верес")},
      {"raw nul bytes", QByteArray("Time=6\0\0\nCellShell=1\n", 20), "CellShell", "1"},
      {"unknown escape", "SName0=\\q\\\n", "SName0", "q"},
      {"short unicode escape", "SName0=\\u12\n", "SName0", "u12"},
      {"escaped equals in name", "a\\=b=c\n", "a=b", "c"},
      {"escaped name, then plain", "T\\ime=60\nTime=120\n", "Time", "120"},
      {"plain name, then escaped", "Time=120\nT\\ime=60\n", "Time", "60"},
      {"last good line among bad", "Time=60\nTime=\xFF\nTime=120\nTime=\xFE\n", "Time", "120"},
      {"other program", "export PATH=/usr/bin\nTime=5\n", "Time", "5"},
  };
  for (const auto& c : cases) {
    setStoreBytes(c.file);
    EXPECT_EQ(Get(c.name), c.expected) << c.what;
  }
}

TEST_F(RegistryTest, WriteKeepsOtherLinesByteForByte) {
  const QByteArray foreign[] = {"# my note",   "[General]", "\xFF\xFE not utf-8",
                                "other=thing", "",          "SName0=\xFF broken"};
  QByteArray file;
  for (const QByteArray& line : foreign)
    file += line + '\n';
  file += "Time=60\nTime=90\nno final line feed";
  setStoreBytes(file);
  Put("Time", "180");
  Put("SName0", "x");
  const QByteArray after = storeBytes();
  for (const QByteArray& line : foreign) {
    if (!line.startsWith("SName0")) {
      EXPECT_TRUE(after.contains(line + '\n')) << line.constData();
    }
  }
  EXPECT_TRUE(after.contains("no final line feed\n"));
  EXPECT_EQ(after.count("Time="), 1);
  EXPECT_EQ(Get("Time"), "180");
  EXPECT_FALSE(after.contains("\xFF broken"));
  EXPECT_EQ(Get("SName0"), "x");
}

// Twenty values need a few kilobytes: a file above 1 MB is someone else's, or spoiled. It reads
// as empty, without being read through, and is never rewritten; up to 1 MB is read and kept.
TEST_F(RegistryTest, FileAboveOneMegabyteIsNeitherReadNorRewritten) {
  const struct {
    qsizetype filler;
    bool read;
  } cases[] = {
      {1024 * 1024 - 4096, true},
      {1024 * 1024 + 1, false},
      {15 * 1024 * 1024, false},
  };
  for (const auto& c : cases) {
    QByteArray file;
    file.reserve(c.filler + 64);
    while (file.size() < c.filler)
      file += "x\n";
    file.truncate(c.filler);
    file += "\nTime=300\n";
    setStoreBytes(file);
    EXPECT_EQ(Get("Time"), c.read ? "300" : "") << c.filler;
    Put("Time", "60");
    if (c.read) {
      EXPECT_EQ(Get("Time"), "60") << c.filler;
      EXPECT_TRUE(storeBytes().startsWith(file.first(c.filler))) << c.filler;
    } else {
      EXPECT_EQ(storeBytes(), file) << c.filler;
    }
  }
}

// A store just under 1 MB of a user's comments: the first start's seeding would push it past
// the limit, and the game would never read its own values again. The write is refused with
// the one line that names the file, and the file, still the game's, reads on.
TEST_F(RegistryTest, OwnWriteNeverPushesTheFilePastOneMegabyte) {
  QByteArray file = "Time=300\n";
  while (file.size() < 1048300)
    file += "# a note of the user's own, kept as it is\n";
  file.truncate(1048300 - 1);
  file += '\n';
  setStoreBytes(file);
  const testing::SceneRun run = testing::RunScene(QStringLiteral("start"), configHome());
  EXPECT_EQ(run.code, 0);
  EXPECT_TRUE(storeBytes() == file) << "the file grew to " << storeBytes().size() << " bytes";
  EXPECT_EQ(Get("Time"), "300");
  ASSERT_EQ(run.lines.size(), 1) << run.lines.join(u'\n').toStdString();
  EXPECT_TRUE(run.lines[0].contains(storePath())) << run.lines[0].toStdString();
  EXPECT_TRUE(run.lines[0].contains("larger than 1 MB")) << run.lines[0].toStdString();
  Put("Time", "60");
  EXPECT_EQ(Get("Time"), "60") << "a write that fits is made";
}

// Stores a user may take for the game's but that the game does not read: they read as
// unreadable and are left as they are, the first start's seeding saying so in its line, where
// the old game read them as empty and seeded its rows over them (after two byte order marks,
// row 0 became "Тим Верес").
TEST_F(RegistryTest, StoresInAFormTheGameDoesNotReadAreLeftAsTheyAre) {
  const QString text = QStringLiteral("SName0=Ада\nSScore0=100\nTime=60\n");
  QByteArray utf16le("\xFF\xFE");
  QByteArray utf16be("\xFE\xFF");
  for (const QChar c : text) {
    utf16le += char(c.unicode() & 0xFF);
    utf16le += char(c.unicode() >> 8);
    utf16be += char(c.unicode() >> 8);
    utf16be += char(c.unicode() & 0xFF);
  }
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      {"UTF-16, little-endian", utf16le},
      {"UTF-16, big-endian", utf16be},
      {"UTF-16 without its byte order mark", utf16le.sliced(2)},
      {"UTF-16 after a UTF-8 byte order mark", "\xEF\xBB\xBF" + utf16le},
      {"lines ending in carriage returns alone", text.toUtf8().replace('\n', '\r')},
      {"two byte order marks", "\xEF\xBB\xBF\xEF\xBB\xBF" + text.toUtf8()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    setStoreBytes(c.file);
    const testing::SceneRun run = testing::RunScene(QStringLiteral("start"), configHome());
    EXPECT_EQ(run.code, 0);
    EXPECT_TRUE(storeBytes() == c.file) << "rewritten";
    EXPECT_EQ(Get("Time"), QString());
    ASSERT_EQ(run.lines.size(), 1) << run.lines.join(u'\n').toStdString();
    EXPECT_TRUE(run.lines[0].contains(storePath())) << run.lines[0].toStdString();
    EXPECT_TRUE(run.lines[0].contains("left as it is")) << run.lines[0].toStdString();
  }
}

// A store hard-linked into a dotfiles folder: the write that happens whole renames a new file
// over the name, which then has a file of its own; one line says so, where the old game split
// it unsaid. The other name keeps the old contents.
TEST_F(RegistryTest, HardLinkedStoreIsSplitByItsWriteWithALine) {
  const QByteArray old = "# my dotfiles\nTime=60\n";
  setStoreBytes(old);
  const QString dotfile = dir_.filePath(QStringLiteral("twinlark.conf"));
  ASSERT_TRUE(::link(QFile::encodeName(storePath()).constData(),
                     QFile::encodeName(dotfile).constData()) == 0);
  const testing::SceneRun run = testing::RunScene(QStringLiteral("start"), configHome());
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(Get("SName0"), QStringLiteral("Тим Верес")) << "the first start's rows are stored";
  EXPECT_EQ(Get("Time"), "60");
  QFile other(dotfile);
  ASSERT_TRUE(other.open(QIODevice::ReadOnly));
  EXPECT_EQ(other.readAll(), old);
  ASSERT_EQ(run.lines.size(), 1) << run.lines.join(u'\n').toStdString();
  EXPECT_TRUE(run.lines[0].contains(storePath() + " had 2 names (hard links)"))
      << run.lines[0].toStdString();
}

TEST_F(RegistryTest, BatchWritesAllValues) {
  QList<QPair<QString, QString>> values;
  for (int i = 0; i < 20; ++i)
    values.append({QString::number(i), QStringLiteral("v%1").arg(i)});
  values.append(qMakePair(QString("3"), QString("last of a name wins")));
  PutRegStrings(HKEY_CURRENT_USER, kKeyPath, values);
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(Get(QString::number(i)),
              i == 3 ? "last of a name wins" : QStringLiteral("v%1").arg(i));
  }
  EXPECT_EQ(storeBytes().count("\n3="), 1);
}

}  // namespace
}  // namespace twinlark
