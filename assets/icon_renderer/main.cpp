// The desktop icon as a system installs it, drawn by the game's own renderer from its vector
// source, so that no rendered picture is kept beside the source:
//   twinlark_icon_renderer THEME_FOLDER NAME SIDE...
// writes THEME_FOLDER/<SIDE>x<SIDE>/apps/NAME.png for each side and
// THEME_FOLDER/scalable/apps/NAME.svg;
//   twinlark_icon_renderer --ico FILE SIDE...
// writes the Windows icon file FILE, holding a PNG picture of each side (at most 256).
#include <QBuffer>
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QtEndian>
#include <cstdio>

#include "assets/drawing.h"

namespace {

namespace art = twinlark::artwork;

bool Fail(const QString& message) {
  std::fprintf(stderr, "twinlark_icon_renderer: %s\n", qPrintable(message));
  return false;
}

QString AppsFolder(const QString& theme, const QString& size) {
  return theme + u'/' + size + QStringLiteral("/apps");
}

bool WritePng(const QString& theme, const QString& name, const QString& sideText) {
  bool ok = false;
  const int side = sideText.toInt(&ok);
  if (!ok || side < 1 || side > 1024)
    return Fail(QStringLiteral("not an icon side: ") + sideText);
  const QString folder = AppsFolder(theme, QStringLiteral("%1x%1").arg(side));
  const QImage image = art::AppIconImage(side);
  if (image.isNull() || !QDir().mkpath(folder) ||
      !image.save(folder + u'/' + name + QStringLiteral(".png"), "PNG"))
    return Fail(QStringLiteral("cannot write the %1 px icon in ").arg(side) + folder);
  return true;
}

bool WriteSvg(const QString& theme, const QString& name) {
  const QString folder = AppsFolder(theme, QStringLiteral("scalable"));
  const QByteArray source = art::AppIconSource();
  QFile file(folder + u'/' + name + QStringLiteral(".svg"));
  if (source.isEmpty() || !QDir().mkpath(folder) || !file.open(QIODevice::WriteOnly) ||
      file.write(source) != source.size())
    return Fail(QStringLiteral("cannot write the scalable icon in ") + folder);
  return true;
}

void AppendWord(QByteArray& bytes, quint16 word) {
  const quint16 little = qToLittleEndian(word);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

void AppendLong(QByteArray& bytes, quint32 value) {
  const quint32 little = qToLittleEndian(value);
  bytes.append(reinterpret_cast<const char*>(&little), sizeof little);
}

// An icon file: its header, a directory entry for each picture, then the pictures as PNG, which
// Windows reads in icon files since Vista.
bool WriteIco(const QString& path, const QStringList& sides) {
  constexpr int kHeaderBytes = 6;
  constexpr int kEntryBytes = 16;
  QList<QByteArray> pngs;
  QList<int> sizes;
  for (const QString& sideText : sides) {
    bool ok = false;
    const int side = sideText.toInt(&ok);
    if (!ok || side < 1 || side > 256)
      return Fail(QStringLiteral("not an icon side: ") + sideText);
    QByteArray png;
    QBuffer buffer(&png);
    if (!buffer.open(QIODevice::WriteOnly) || !art::AppIconImage(side).save(&buffer, "PNG"))
      return Fail(QStringLiteral("cannot draw the %1 px icon").arg(side));
    pngs.append(png);
    sizes.append(side);
  }
  QByteArray bytes;
  AppendWord(bytes, 0);  // reserved
  AppendWord(bytes, 1);  // an icon, not a cursor
  AppendWord(bytes, quint16(pngs.size()));
  quint32 offset = quint32(kHeaderBytes + kEntryBytes * pngs.size());
  for (qsizetype i = 0; i < pngs.size(); ++i) {
    const char side = char(sizes[i] == 256 ? 0 : sizes[i]);  // 0 stands for 256
    bytes.append(side).append(side).append('\0').append('\0');
    AppendWord(bytes, 1);   // colour planes
    AppendWord(bytes, 32);  // bits per pixel
    AppendLong(bytes, quint32(pngs[i].size()));
    AppendLong(bytes, offset);
    offset += quint32(pngs[i].size());
  }
  for (const QByteArray& png : pngs)
    bytes.append(png);
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
    return Fail(QStringLiteral("cannot write ") + path);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  QStringList args;
  for (int i = 1; i < argc; ++i)
    args << QString::fromLocal8Bit(argv[i]);
  if (args.size() < 3) {
    std::fprintf(stderr,
                 "usage: twinlark_icon_renderer THEME_FOLDER NAME SIDE...\n"
                 "       twinlark_icon_renderer --ico FILE SIDE...\n");
    return 2;
  }
  if (args[0] == QStringLiteral("--ico"))
    return WriteIco(args[1], args.mid(2)) ? 0 : 1;
  bool ok = WriteSvg(args[0], args[1]);
  for (qsizetype i = 2; i < args.size(); ++i)
    ok &= WritePng(args[0], args[1], args[i]);
  return ok ? 0 : 1;
}
