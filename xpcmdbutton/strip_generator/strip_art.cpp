#include "xpcmdbutton/strip_generator/strip_art.h"

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <algorithm>
#include <cmath>

namespace twinlark {
namespace {

constexpr int kCellWidth = 18;
constexpr int kCellHeight = 21;
constexpr int kFaces = 5;
// Samples per pixel along each axis for the rounded corners.
constexpr int kSamples = 8;
constexpr double kOuterRadius = 3.0;

const QColor kCornerPixel{0x5B, 0xAF, 0xFD};
const QColor kFrame{0x00, 0x3C, 0x74};
const QColor kDisabledFrame{0xC4, 0xC3, 0xBF};
const QColor kDisabledFace{0xF1, 0xF1, 0xED};

struct Rgb {
  double r = 0, g = 0, b = 0;
};

Rgb ToRgb(const QColor& c) {
  return {double(c.red()), double(c.green()), double(c.blue())};
}

Rgb Mix(const QColor& from, const QColor& to, double t) {
  const Rgb a = ToRgb(from);
  const Rgb b = ToRgb(to);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Is (x, y) inside the rectangle inset by `inset` from the cell, its corners rounded with the
// outer radius less the inset? Units: 1× pixels.
bool InsideRounded(double x, double y, double inset) {
  const double left = inset, top = inset;
  const double right = kCellWidth - inset, bottom = kCellHeight - inset;
  if (x < left || x > right || y < top || y > bottom)
    return false;
  const double r = std::max(kOuterRadius - inset, 0.0);
  const double cx = std::clamp(x, left + r, right - r);
  const double cy = std::clamp(y, top + r, bottom - r);
  return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r;
}

// Where a device row lies between the first and the last row inside the frame: 0 to 1.
double RowPosition(int row, int scale) {
  const int first = scale;
  const int last = (kCellHeight - 1) * scale - 1;
  return std::clamp(double(row - first) / double(last - first), 0.0, 1.0);
}

struct FaceLook {
  QColor frame;
  // The face inside the frame, as a colour of the row position.
  Rgb (*body)(double t);
  bool banded;
  QColor bandTop, bandBottom;
};

Rgb NormalBody(double t) {
  return Mix(Qt::white, QColor(0xC6, 0xC5, 0xD7), std::pow(t, 2.2));
}
Rgb PressedBody(double t) {
  return Mix(QColor(0xAC, 0xAB, 0xBD), Qt::white, 1.0 - std::pow(1.0 - t, 2.2));
}
Rgb DisabledBody(double) {
  return ToRgb(kDisabledFace);
}

const FaceLook kLooks[kFaces] = {
    {kFrame, NormalBody, false, {}, {}},
    {kFrame, PressedBody, false, {}, {}},
    {kDisabledFrame, DisabledBody, false, {}, {}},
    {kFrame, NormalBody, true, QColor(0xFF, 0xF0, 0xCF), QColor(0xE5, 0x97, 0x00)},
    {kFrame, NormalBody, true, QColor(0xCE, 0xE7, 0xFF), QColor(0x69, 0x82, 0xEE)},
};

QRgb Pixel(const FaceLook& look, int px, int py, int scale) {
  const double t = RowPosition(py, scale);
  const Rgb body = look.body(t);
  const Rgb band = look.banded ? Mix(look.bandTop, look.bandBottom, t) : body;
  const Rgb outside = ToRgb(kCornerPixel);
  const Rgb frame = ToRgb(look.frame);
  Rgb sum;
  for (int sy = 0; sy < kSamples; ++sy) {
    for (int sx = 0; sx < kSamples; ++sx) {
      const double x = (px + (sx + 0.5) / kSamples) / scale;
      const double y = (py + (sy + 0.5) / kSamples) / scale;
      const Rgb& c = !InsideRounded(x, y, 0.0)   ? outside
                     : !InsideRounded(x, y, 1.0) ? frame
                     : !InsideRounded(x, y, 3.0) ? band
                                                 : body;
      sum.r += c.r;
      sum.g += c.g;
      sum.b += c.b;
    }
  }
  constexpr double n = kSamples * kSamples;
  return qRgb(int(std::lround(sum.r / n)), int(std::lround(sum.g / n)),
              int(std::lround(sum.b / n)));
}

}  // namespace

QImage RenderButtonStrip(int scale) {
  const int w = kCellWidth * scale;
  const int h = kCellHeight * scale;
  QImage strip(w * kFaces, h, QImage::Format_RGB32);
  for (int face = 0; face < kFaces; ++face) {
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x)
        strip.setPixel(face * w + x, y, Pixel(kLooks[face], x, y, scale));
    }
    // The outermost corner pixels are the light blue of the panels, whatever the sampling gave.
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}})
      strip.setPixel(face * w + x, y, kCornerPixel.rgb());
  }
  return strip;
}

}  // namespace twinlark
