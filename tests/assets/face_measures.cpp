/*
 * Measures rendered faces so that tests can compare them as numbers. GlyphOf separates a glyph
 * from its tile, and the resulting masks feed ShapeIoU for form and their fills feed
 * ColourDistance for colour. FlatColours takes the dominant colours of one render, and
 * IntermediateShare then counts how much of that picture, or of another version of it, lies off
 * those colours.
 */
#include "tests/assets/face_measures.h"

#include <algorithm>
#include <cstdlib>
#include <map>

namespace twinlark::artwork::testing {
namespace {

// A channel must differ by more than this from the tile to count as glyph; the tile's own rim
// differs by about 55, every glyph colour by well over 100.
constexpr int kGlyphContrast = 80;
// The tile's rim lies on the outer two pixels (at 33 px); glyphs keep inside it.
constexpr int kRim = 2;
// A blend pixel is one farther than this from every flat colour of the picture.
constexpr int kFlatTolerance = 24;

// Needs at least one entry, since the result of the search is dereferenced. On a tie the
// numerically lowest colour wins, because the map is ordered and the first maximum is returned.
QRgb MostCommon(const std::map<QRgb, int>& counts) {
  return std::max_element(counts.begin(), counts.end(),
                          [](const auto& a, const auto& b) { return a.second < b.second; })
      ->first;
}

QRgb MostCommonColour(const QImage& image) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x)
      ++counts[image.pixel(x, y)];
  }
  return MostCommon(counts);
}

// Alpha plays no part, so callers filter on opacity themselves.
int Distance(QRgb a, QRgb b) {
  return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                   std::abs(qBlue(a) - qBlue(b))});
}

}  // namespace

GlyphMask GlyphOf(const QImage& face) {
  const QImage image = face.convertToFormat(QImage::Format_ARGB32);
  // This holds as long as the tile's plain colour covers more pixels than any other single colour,
  // transparent ones included.
  const QRgb tile = MostCommonColour(image);
  GlyphMask mask;
  mask.width = image.width();
  mask.height = image.height();
  mask.set.assign(static_cast<std::size_t>(mask.width * mask.height), false);
  std::map<QRgb, int> colours;
  // Scales with the render: 2 at 33 px wide, 4 at 66 px.
  const int rim = kRim * mask.width / 33;
  // The extra 1 skips the clear last row and column, so a 33 px face is scanned from 2 to 29.
  for (int y = rim; y < mask.height - rim - 1; ++y) {
    for (int x = rim; x < mask.width - rim - 1; ++x) {
      const QRgb pixel = image.pixel(x, y);
      if (qAlpha(pixel) < 255 || Distance(pixel, tile) <= kGlyphContrast)
        continue;
      mask.set[static_cast<std::size_t>(y * mask.width + x)] = true;
      ++colours[pixel];
    }
  }
  // Without glyph pixels the fill stays an invalid QColor.
  if (!colours.empty())
    mask.fill = QColor(MostCommon(colours));
  return mask;
}

double ShapeIoU(const GlyphMask& a, const GlyphMask& b) {
  int both = 0, either = 0;
  // Pixels are paired by index, so equal widths matter; the double bound only prevents reading
  // past the shorter mask.
  for (std::size_t i = 0; i < a.set.size() && i < b.set.size(); ++i) {
    both += a.set[i] && b.set[i];
    either += a.set[i] || b.set[i];
  }
  return either == 0 ? 0.0 : static_cast<double>(both) / either;
}

int ColourDistance(const QColor& a, const QColor& b) {
  return Distance(a.rgb(), b.rgb());
}

std::vector<QRgb> FlatColours(const QImage& image, double min_share) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  std::map<QRgb, int> counts;
  int opaque = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      if (qAlpha(pixel) < 255)
        continue;
      ++counts[pixel];
      ++opaque;
    }
  }
  std::vector<QRgb> flats;
  for (const auto& [colour, count] : counts) {
    // Exact colours are counted: with 0.01 and 4000 opaque pixels, a colour needs 40 of them.
    if (count >= min_share * opaque)
      flats.push_back(colour);
  }
  return flats;
}

double IntermediateShare(const QImage& image, const std::vector<QRgb>& flats) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  int blends = 0, opaque = 0;
  for (int y = 0; y < argb.height(); ++y) {
    for (int x = 0; x < argb.width(); ++x) {
      const QRgb pixel = argb.pixel(x, y);
      if (qAlpha(pixel) < 255)
        continue;
      ++opaque;
      // With no flats, every opaque pixel counts as a blend.
      const bool flat = std::any_of(flats.begin(), flats.end(), [pixel](QRgb colour) {
        return Distance(pixel, colour) <= kFlatTolerance;
      });
      blends += !flat;
    }
  }
  return opaque == 0 ? 0.0 : static_cast<double>(blends) / opaque;
}

}  // namespace twinlark::artwork::testing
