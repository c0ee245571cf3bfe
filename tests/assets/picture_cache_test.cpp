#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTemporaryDir>

#include "assets/artwork.h"
#include "assets/drawing.h"
#include "assets/pictures.h"
#include "game_cache.h"

namespace twinlark::artwork {
namespace {

constexpr qreal kRatio = 1.25;

QImage Drawn(const char* name) {
  return RenderPicture(*FindPicture(QString::fromLatin1(name)), kRatio);
}

void Write(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(out.write(bytes), bytes.size());
}

QByteArray Read(const QString& path) {
  QFile in(path);
  return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
}

// A copy in the cache comes back as it was drawn, and only as the picture and ratio it was
// drawn for: an opaque background, a cover with its transparency.
TEST(CachedCopies, ComeBackOnlyAsThePictureAndRatioDrawn) {
  for (const char* name : {"background", "cover1_hover"}) {
    SCOPED_TRACE(name);
    const Picture& picture = *FindPicture(QString::fromLatin1(name));
    const QByteArray bytes = CachedCopyBytes(Drawn(name));
    EXPECT_EQ(bytes.size(), CachedCopySize(picture, kRatio));
    const QImage back = CachedCopyImage(bytes, picture, kRatio);
    EXPECT_EQ(back, Drawn(name));
    EXPECT_EQ(back.devicePixelRatio(), kRatio);
    EXPECT_TRUE(CachedCopyImage(bytes, picture, 1.5).isNull()) << "another ratio";
  }
  EXPECT_TRUE(
      CachedCopyImage(CachedCopyBytes(Drawn("background")), *FindPicture("cover1_hover"), kRatio)
          .isNull())
      << "another picture's size";
  EXPECT_TRUE(CachedCopyImage({}, *FindPicture("background"), kRatio).isNull());
}

// Whatever changed the file after it was written, a pixel or the sum, or a copy without a sum,
// it reads as nothing and the picture is drawn afresh.
TEST(CachedCopies, ThatChangedReadAsNothing) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const Picture& cover = *FindPicture("cover0_normal");
  const QByteArray whole = CachedCopyBytes(Drawn("cover0_normal"));
  const QString plain = dir.filePath("plain");
  ASSERT_TRUE(SavePrerendered(Drawn("cover0_normal"), plain));
  QByteArray pixel = whole;
  pixel[pixel.size() / 2] = char(pixel[pixel.size() / 2] ^ 0x01);
  QByteArray sum = whole;
  sum[20] = char(sum[20] ^ 0x80);
  const struct {
    const char* what;
    QByteArray bytes;
  } changed[] = {
      {"one pixel's bit", pixel},
      {"the sum's bit", sum},
      {"cut short by a pixel", whole.chopped(4)},
      {"a copy of the game's own kind, without a sum", Read(plain)},
  };
  for (const auto& [what, bytes] : changed) {
    SCOPED_TRACE(what);
    EXPECT_TRUE(CachedCopyImage(bytes, cover, kRatio).isNull());
  }
}

// With a version and a cache folder the game reads the cache's copy in place of drawing, and
// writes what it drew only when asked, under its version; a copy that does not check is drawn
// again.
TEST(CachedCopies, AreReadByTheGameUnderItsVersion) {
  const testing::GameCache cache;
  const QString path = cache.CopyPath("background");

  const QImage drawn = Drawn("background");
  EXPECT_EQ(Background(kRatio).toImage(), drawn);
  EXPECT_FALSE(QFile::exists(path)) << "written before it was asked";
  ASSERT_TRUE(HasUnstoredCopies());
  StoreRenderedCopies();
  EXPECT_FALSE(HasUnstoredCopies());
  EXPECT_EQ(CachedCopyImage(Read(path), *FindPicture("background"), kRatio), drawn);

  QImage planted(drawn.size(), drawn.format());
  planted.fill(Qt::darkCyan);
  planted.setDevicePixelRatio(kRatio);
  Write(path, CachedCopyBytes(planted));
  EXPECT_EQ(Background(kRatio).toImage(), planted) << "the cache's copy is read";
  EXPECT_FALSE(HasUnstoredCopies());
  QByteArray bytes = Read(path);
  bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 0x01);
  Write(path, bytes);
  EXPECT_EQ(Background(kRatio).toImage(), drawn) << "a changed copy is drawn again";
  EXPECT_TRUE(HasUnstoredCopies());
  StoreRenderedCopies();
  EXPECT_EQ(CachedCopyImage(Read(path), *FindPicture("background"), kRatio), drawn);
}

}  // namespace
}  // namespace twinlark::artwork
