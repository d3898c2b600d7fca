#include "schematic/ui/level_text.h"

#include <algorithm>
#include <functional>
#include <memory>

#include <cairo.h>
#include <wx/graphics.h>

namespace galv::ui {

namespace {

// A text holding every ordered pair of the characters once (a de Bruijn sequence of order two),
// so that each pair is laid out side by side somewhere in it.
std::string EveryPair(std::string_view characters) {
  const int k = static_cast<int>(characters.size());
  std::string sequence;
  std::vector<int> a(3, 0);
  std::function<void(int, int)> extend = [&](int t, int p) {
    if (t > 2) {
      if (2 % p == 0)
        for (int j = 1; j <= p; ++j) sequence += characters[static_cast<std::size_t>(a[j])];
      return;
    }
    a[t] = a[t - p];
    extend(t + 1, p);
    for (int j = a[t - p] + 1; j < k; ++j) {
      a[t] = j;
      extend(t + 1, t);
    }
  };
  extend(1, 1);
  sequence += sequence.front();  // the pair that closes the cycle
  return sequence;
}

}  // namespace

bool DrawLevelTexts(const std::vector<LevelText>& texts, int width, int height,
                    std::vector<std::uint8_t>& alpha) {
  if (width <= 0 || height <= 0) return false;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
  const std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)> owned(sheet,
                                                                           cairo_surface_destroy);
  if (cairo_surface_status(sheet) != CAIRO_STATUS_SUCCESS) return false;
  {
    cairo_t* context = cairo_create(sheet);
    const std::unique_ptr<wxGraphicsContext> gc(wxGraphicsContext::CreateFromNative(context));
    cairo_destroy(context);  // the graphics context holds its own reference
    if (!gc) return false;
    for (const LevelText& level : texts) {
      gc->Clip(level.clip.x, level.clip.y, level.clip.width, level.clip.height);
      gc->SetFont(*level.font, level.colour);
      gc->DrawText(wxString::FromUTF8(level.text.data(), level.text.size()), level.at.x,
                   level.at.y);
      gc->ResetClip();
    }
  }
  cairo_surface_flush(sheet);
  const unsigned char* pixels = cairo_image_surface_get_data(sheet);
  const int stride = cairo_image_surface_get_stride(sheet);
  if (pixels == nullptr) return false;
  alpha.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const auto* in =
        reinterpret_cast<const std::uint32_t*>(pixels + static_cast<std::size_t>(y) * stride);
    std::uint8_t* out = alpha.data() + static_cast<std::size_t>(y) * width;
    for (int x = 0; x < width; ++x) out[x] = static_cast<std::uint8_t>(in[x] >> 24);
  }
  return true;
}

PlainGlyphs::PlainGlyphs(const wxFont& font, wxDC& measure) {
  // A font underlined draws one line under the whole text, not a piece under each glyph.
  if (!font.IsOk() || font.GetUnderlined()) return;
  measure.SetFont(font);
  // 1. Each character's advance, in one height.
  int widest = 0;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    const wxSize extent = measure.GetTextExtent(wxString(kCharacters[i]));
    if (i == 0) height_ = extent.GetHeight();
    if (extent.GetHeight() != height_ || extent.GetWidth() <= 0) return;
    glyphs_[i].advance = extent.GetWidth();
    widest = std::max(widest, extent.GetWidth());
    index_[static_cast<unsigned char>(kCharacters[i])] = static_cast<std::int8_t>(i + 1);
  }
  // Ink as far as a height on either side of the pen; a glyph reaching further fails the check.
  constexpr int kMostPixels = 512;
  if (height_ <= 0 || height_ > kMostPixels) return;
  pad_ = height_;
  cellWidth_ = widest + 2 * pad_;
  // 2. The text of every pair in pieces of a few dozen characters, each piece one character
  //    into the next (so that each pair lies whole in one of them), measured by the toolkit.
  const std::string pairs = EveryPair(kCharacters);
  constexpr std::size_t kPiece = 40;
  std::vector<std::string_view> pieces;
  for (std::size_t at = 0; at + 1 < pairs.size(); at += kPiece)
    pieces.push_back(std::string_view(pairs).substr(at, kPiece + 1));
  std::vector<wxSize> extents;
  int pieceWidth = 0;
  for (std::string_view piece : pieces) {
    extents.push_back(measure.GetTextExtent(wxString::FromUTF8(piece.data(), piece.size())));
    pieceWidth = std::max(pieceWidth, extents.back().GetWidth());
  }
  // 3. The characters drawn alone in a row of cells, each piece drawn in a row below them, on
  //    one sheet.
  const int sheetWidth = std::max(cellWidth_ * static_cast<int>(kCharacters.size()), pieceWidth);
  const int sheetHeight = height_ * static_cast<int>(1 + pieces.size());
  std::vector<LevelText> drawn;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    const int left = cellWidth_ * static_cast<int>(i);
    drawn.push_back({kCharacters.substr(i, 1), &font, wxPoint(left + pad_, 0),
                     wxRect(left, 0, cellWidth_, height_)});
  }
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const wxPoint at(0, height_ * static_cast<int>(i + 1));
    drawn.push_back({pieces[i], &font, at, wxRect(at, extents[i])});
  }
  std::vector<std::uint8_t> sheet;
  if (!DrawLevelTexts(drawn, sheetWidth, sheetHeight, sheet)) return;
  for (std::size_t i = 0; i < kCharacters.size(); ++i) {
    Glyph& glyph = glyphs_[i];
    glyph.coverage.resize(static_cast<std::size_t>(cellWidth_) * height_);
    for (int y = 0; y < height_; ++y)
      std::copy_n(sheet.data() + static_cast<std::size_t>(y) * sheetWidth + cellWidth_ * i,
                  cellWidth_, glyph.coverage.data() + static_cast<std::size_t>(y) * cellWidth_);
  }
  // 4. Each piece put together here must be the toolkit's to the pixel, in its extent too.
  usable_ = true;
  std::vector<std::uint8_t> composed;
  for (std::size_t i = 0; i < pieces.size() && usable_; ++i) {
    const int w = extents[i].GetWidth(), h = extents[i].GetHeight();
    usable_ = Extent(pieces[i]) == extents[i];
    if (!usable_) break;
    composed.assign(static_cast<std::size_t>(w) * h, 0);
    Compose(pieces[i], composed.data(), static_cast<std::size_t>(w), w, h);
    const std::uint8_t* drawnRows =
        sheet.data() + static_cast<std::size_t>(height_) * (i + 1) * sheetWidth;
    for (int y = 0; y < h && usable_; ++y)
      usable_ = std::equal(composed.begin() + static_cast<std::ptrdiff_t>(y) * w,
                           composed.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                           drawnRows + static_cast<std::size_t>(y) * sheetWidth);
  }
}

const PlainGlyphs::Glyph* PlainGlyphs::Find(char c) const {
  const auto code = static_cast<unsigned char>(c);
  if (code >= index_.size() || index_[code] == 0) return nullptr;
  return &glyphs_[static_cast<std::size_t>(index_[code] - 1)];
}

bool PlainGlyphs::Covers(std::string_view text) const {
  if (!usable_ || text.empty()) return false;
  return std::all_of(text.begin(), text.end(), [this](char c) { return Find(c) != nullptr; });
}

wxSize PlainGlyphs::Extent(std::string_view text) const {
  int width = 0;
  for (char c : text) width += Find(c)->advance;
  return wxSize(width, height_);
}

void PlainGlyphs::Compose(std::string_view text, std::uint8_t* out, std::size_t stride, int w,
                          int h) const {
  const int rows = std::min(h, height_);
  int pen = 0;
  for (char c : text) {
    const Glyph& glyph = *Find(c);
    const int left = pen - pad_;
    const int from = std::max(0, -left), to = std::min(cellWidth_, w - left);
    for (int y = 0; y < rows && from < to; ++y) {
      const std::uint8_t* in = glyph.coverage.data() + static_cast<std::size_t>(y) * cellWidth_;
      std::uint8_t* row = out + static_cast<std::size_t>(y) * stride;
      for (int x = from; x < to; ++x) {
        // Glyphs that meet add their coverage, as the toolkit's mask of the glyphs holds it.
        const unsigned sum = row[left + x] + in[x];
        row[left + x] = static_cast<std::uint8_t>(std::min(sum, 255u));
      }
    }
    pen += glyph.advance;
  }
}

}  // namespace galv::ui
