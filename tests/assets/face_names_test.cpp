#include "assets/face_names.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSet>
#include <QStringList>

#include "assets/artwork.h"

namespace twinlark::artwork {
namespace {

// Each picture has its own Russian name: a reader tells two open cells apart by it alone.
TEST(FaceNames, EveryPictureHasItsOwnRussianName) {
  QSet<QString> names;
  for (int pair = 1; pair <= kFaceCount; ++pair) {
    const QString name = FaceName(pair);
    EXPECT_FALSE(name.isEmpty()) << pair;
    EXPECT_EQ(name, name.trimmed()) << pair;
    bool cyrillic = false;
    for (const QChar c : name) {
      EXPECT_TRUE(c.isSpace() || (c >= u'а' && c <= u'я') || c == u'ё') << pair;
      cyrillic = cyrillic || c.isLetter();
    }
    EXPECT_TRUE(cyrillic) << pair;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), kFaceCount);
}

TEST(FaceNames, NameWhatThePicturesShow) {
  const std::pair<int, const char*> cases[] = {
      {12, "вишни"}, {16, "ключ"}, {23, "флаг"}, {24, "песочные часы"}, {28, "жаворонок"}};
  for (const auto& [pair, name] : cases)
    EXPECT_EQ(FaceName(pair), QString::fromUtf8(name)) << pair;
}

TEST(FaceNames, OutsideThePairsThereIsNoName) {
  for (const int pair : {-1, 0, kFaceCount + 1})
    EXPECT_TRUE(FaceName(pair).isEmpty()) << pair;
}

// The names are a file of their own beside the pictures, one line for each, so that a new set
// of pictures brings its names along.
TEST(FaceNames, LiveBesideThePicturesOneLineEach) {
  QFile file(QStringLiteral(":/artwork/faces/names.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
  EXPECT_EQ(lines.size(), kFaceCount);
}

}  // namespace
}  // namespace twinlark::artwork
