#include "schematic/world_painter.h"

#include <algorithm>
#include <cmath>

#include "schematic/segment_clip.h"

namespace galv {

namespace {

constexpr double kCutMarginPixels = 4.0;

}  // namespace

int CanvasAngleOfEscapement(int escapement) {
  const int angle = (3600 - escapement % 3600) % 3600;
  return angle < 0 ? angle + 3600 : angle;
}

CanvasFont MakeCanvasFont(const LogFont& description, int pixelHeight, int escapement) {
  CanvasFont font;
  if (!description.faceName.empty()) font.face = description.faceName;
  font.pixelHeight = std::max(pixelHeight, 1);
  // Lighter than normal is normal: the faces the drawings were made with ("Arial") have no
  // lighter weight, so a light weight always showed as the normal one (0 is the default).
  font.weight = std::clamp(description.weight, 400, 900);
  font.italic = description.italic != 0;
  font.underline = description.underline != 0;
  font.angle = CanvasAngleOfEscapement(escapement);
  return font;
}

WorldPainter::WorldPainter(ISchematicCanvas& canvas, const WorldTransform& transform)
    : canvas_(canvas),
      transform_(transform),
      device_(canvas.Device()),
      left_(transform.Left()),
      bottom_(transform.Bottom()),
      right_(transform.Right()),
      top_(transform.Top()),
      margin_(transform.WorldLength(kCutMarginPixels)) {}

bool WorldPainter::IsVisible(double x, double y) const {
  return x >= left_ && x <= right_ && y >= bottom_ && y <= top_;
}

bool WorldPainter::Overlaps(double x1, double y1, double x2, double y2) const {
  return std::max(x1, x2) >= left_ - margin_ && std::min(x1, x2) <= right_ + margin_ &&
         std::max(y1, y2) >= bottom_ - margin_ && std::min(y1, y2) <= top_ + margin_;
}

double WorldPainter::PixelLength(double logical) const {
  return std::abs(logical) * transform_.Scale();
}

void WorldPainter::Line(double x1, double y1, double x2, double y2) {
  if (!ClipSegment(x1, y1, x2, y2, left_ - margin_, bottom_ - margin_, right_ + margin_,
                   top_ + margin_))
    return;
  canvas_.Line(ToDevice(x1, y1), ToDevice(x2, y2));
}

void WorldPainter::Lines(const std::vector<LPoint>& points, bool close) {
  if (points.size() < 2) return;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) Line(points[i], points[i + 1]);
  if (close && points.size() > 2) Line(points.back(), points.front());
}

void WorldPainter::Polygon(const std::vector<LPoint>& points) {
  if (points.size() < 3) return;
  double minX = static_cast<double>(points[0].x), maxX = minX;
  double minY = static_cast<double>(points[0].y), maxY = minY;
  for (const LPoint& p : points) {
    minX = std::min(minX, static_cast<double>(p.x));
    maxX = std::max(maxX, static_cast<double>(p.x));
    minY = std::min(minY, static_cast<double>(p.y));
    maxY = std::max(maxY, static_cast<double>(p.y));
  }
  if (!Overlaps(minX, minY, maxX, maxY)) return;
  std::vector<DevicePoint> device;
  device.reserve(points.size());
  for (const LPoint& p : points)
    device.push_back(ToDevice(static_cast<double>(p.x), static_cast<double>(p.y)));
  canvas_.Polygon(device);
}

void WorldPainter::Rectangle(double x1, double y1, double x2, double y2) {
  if (!IsVisible(x1, y1) && !IsVisible(x2, y2)) return;
  const DevicePoint a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  canvas_.Rectangle(
      {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

void WorldPainter::Ellipse(double x1, double y1, double x2, double y2) {
  if (!IsVisible(x1, y1) && !IsVisible(x2, y2)) return;
  const DevicePoint a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  canvas_.Ellipse({std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

void WorldPainter::Text(double x, double y, const std::string& text, unsigned align) {
  if (text.empty() || !IsVisible(x, y)) return;
  canvas_.Text(ToDevice(x, y), text, align);
}

void WorldPainter::SetFontPixels(const LogFont& description, int pixelHeight, int escapement) {
  canvas_.SetFont(MakeCanvasFont(description, pixelHeight, escapement));
}

WorldPoint WorldPainter::TextExtent(const std::string& text) {
  const DevicePoint extent = canvas_.TextExtent(text);
  return {LogicalLength(extent.x), LogicalLength(extent.y)};
}

}  // namespace galv
