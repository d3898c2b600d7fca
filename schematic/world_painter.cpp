#include "schematic/world_painter.h"

#include <algorithm>
#include <cmath>

#include "schematic/segment_clip.h"

namespace galv {

namespace {

constexpr double kCutMarginPixels = 4.0;
// Far enough for any line of a network on the screen; near enough for the device's coordinates.
constexpr double kWholeLinePixels = 1 << 20;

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
      margin_(transform.WorldLength(kCutMarginPixels)),
      reach_(transform.WorldLength(kWholeLinePixels)) {
  // The parts the canvas is painted in, a pixel to spare (a point rounds to a pixel up to one
  // from its place) and the cut margin beyond.
  const double spare = margin_ + transform.WorldLength(1.0);
  for (const DeviceRect& part : canvas.PaintedParts()) {
    const WorldPoint a = transform_.ToWorldExact(part.left, part.bottom);
    const WorldPoint b = transform_.ToWorldExact(part.right, part.top);
    parts_.push_back({a.x - spare, a.y - spare, b.x + spare, b.y + spare});
  }
  if (parts_.empty())
    parts_.push_back({left_ - margin_, bottom_ - margin_, right_ + margin_, top_ + margin_});
  if (const WorldTransform* former = canvas.MovedFrom()) {
    moved_ = true;
    formerLeft_ = former->Left();
    formerBottom_ = former->Bottom();
    formerRight_ = former->Right();
    formerTop_ = former->Top();
    // What of the former window lies beyond each edge of this one.
    const LogicalBox was{formerLeft_ - spare, formerBottom_ - spare, formerRight_ + spare,
                         formerTop_ + spare};
    if (was.left < left_) parts_.push_back({was.left, was.bottom, left_ + spare, was.top});
    if (was.right > right_) parts_.push_back({right_ - spare, was.bottom, was.right, was.top});
    if (was.bottom < bottom_) parts_.push_back({was.left, was.bottom, was.right, bottom_ + spare});
    if (was.top > top_) parts_.push_back({was.left, top_ - spare, was.right, was.top});
  }
}

bool WorldPainter::IsVisible(double x, double y) const {
  return x >= left_ && x <= right_ && y >= bottom_ && y <= top_;
}

bool WorldPainter::WasVisible(double x, double y) const {
  return moved_ && x >= formerLeft_ && x <= formerRight_ && y >= formerBottom_ && y <= formerTop_;
}

bool WorldPainter::WithinReach(double x, double y) const {
  return x >= left_ - reach_ && x <= right_ + reach_ && y >= bottom_ - reach_ && y <= top_ + reach_;
}

bool WorldPainter::Overlaps(double x1, double y1, double x2, double y2) const {
  return std::max(x1, x2) >= left_ - margin_ && std::min(x1, x2) <= right_ + margin_ &&
         std::max(y1, y2) >= bottom_ - margin_ && std::min(y1, y2) <= top_ + margin_;
}

bool WorldPainter::ConcernsBox(double x1, double y1, double x2, double y2) const {
  const double left = std::min(x1, x2), right = std::max(x1, x2);
  const double bottom = std::min(y1, y2), top = std::max(y1, y2);
  return std::any_of(parts_.begin(), parts_.end(), [&](const LogicalBox& part) {
    return right >= part.left && left <= part.right && top >= part.bottom && bottom <= part.top;
  });
}

double WorldPainter::PixelLength(double logical) const {
  return std::abs(logical) * transform_.Scale();
}

void WorldPainter::Line(double x1, double y1, double x2, double y2) {
  double cx1 = x1, cy1 = y1, cx2 = x2, cy2 = y2;
  if (!ClipSegment(cx1, cy1, cx2, cy2, left_ - margin_, bottom_ - margin_, right_ + margin_,
                   top_ + margin_))
    return;
  // A cut end rounds to another pixel in each window, and the line between turns by a fraction
  // of a pixel: given whole, it takes the same pixels wherever the window lies.
  if (WithinReach(x1, y1) && WithinReach(x2, y2)) {
    canvas_.Line(ToDevice(x1, y1), ToDevice(x2, y2));
    return;
  }
  canvas_.Line(ToDevice(cx1, cy1), ToDevice(cx2, cy2));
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

// Whether a figure by its two corners is drawn (now) or was (in the former window), and its
// device rectangle: the canvas is told to paint it again when the two differ.
bool WorldPainter::ShowsFigure(double x1, double y1, double x2, double y2, DeviceRect& rect) {
  const bool shown = IsVisible(x1, y1) || IsVisible(x2, y2);
  const bool was = WasVisible(x1, y1) || WasVisible(x2, y2);
  if (!shown && !was) return false;
  const DevicePoint a = ToDevice(x1, y1), b = ToDevice(x2, y2);
  rect = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  if (moved_ && shown != was) canvas_.RepaintFigure(rect);
  return shown;
}

void WorldPainter::Rectangle(double x1, double y1, double x2, double y2) {
  DeviceRect rect;
  if (ShowsFigure(x1, y1, x2, y2, rect)) canvas_.Rectangle(rect);
}

void WorldPainter::Ellipse(double x1, double y1, double x2, double y2) {
  DeviceRect rect;
  if (ShowsFigure(x1, y1, x2, y2, rect)) canvas_.Ellipse(rect);
}

void WorldPainter::Text(double x, double y, const std::string& text, unsigned align) {
  if (text.empty()) return;
  const bool shown = IsVisible(x, y);
  if (moved_ && shown != WasVisible(x, y)) canvas_.RepaintText(ToDevice(x, y), text, align);
  if (shown) canvas_.Text(ToDevice(x, y), text, align);
}

void WorldPainter::SetFontPixels(const LogFont& description, int pixelHeight, int escapement) {
  canvas_.SetFont(MakeCanvasFont(description, pixelHeight, escapement));
}

WorldPoint WorldPainter::TextExtent(const std::string& text) {
  const DevicePoint extent = canvas_.TextExtent(text);
  return {LogicalLength(extent.x), LogicalLength(extent.y)};
}

}  // namespace galv
