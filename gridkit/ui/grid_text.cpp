#include "gridkit/ui/grid_text.h"

#include <gdk/gdk.h>
#include <pango/pangocairo.h>

#include <wx/dc.h>
#include <wx/fontutil.h>
#include <wx/graphics.h>

namespace galv::ui {

namespace {

// The toolkit's grid keeps its text this far in from the side it is aligned to.
constexpr int kTextMargin = 1;

// The lines of a text as the toolkit's grid splits it (wxGrid::StringToLines): line breaks in
// any of the usual forms, an empty line for each break that follows another, none after a break
// that ends the text.
std::vector<wxString> SplitLines(const wxString& text) {
  std::vector<wxString> lines;
  wxString line;
  bool pending = false;  // characters or a break since the last line was taken
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it) {
    const wxUniChar c = *it;
    if (c == '\r' || c == '\n') {
      if (c == '\r' && it + 1 != text.end() && *(it + 1) == '\n') ++it;
      lines.push_back(line);
      line.clear();
      pending = false;
      continue;
    }
    line += c;
    pending = true;
  }
  if (pending) lines.push_back(line);
  return lines;
}

}  // namespace

GridTextPainter::~GridTextPainter() {
  for (PangoLayout* layout : layouts_) g_object_unref(layout);
}

PangoLayout* GridTextPainter::Layout(cairo_t* context, std::size_t index) {
  if (index < layouts_.size()) {
    // The context's font options and transformation, as a new layout on it would take them.
    pango_cairo_update_layout(context, layouts_[index]);
    return layouts_[index];
  }
  layouts_.push_back(pango_cairo_create_layout(context));
  return layouts_.back();
}

bool GridTextPainter::Draw(wxDC& dc, const wxString& text, const wxRect& rect, int hAlign,
                           int vAlign) {
  // 1. Only a context that draws its text through Pango on Cairo, without a background behind
  //    the text, in a font without lines through or under it.
  wxGraphicsContext* graphics = dc.GetGraphicsContext();
  if (graphics == nullptr || graphics->GetRenderer() != wxGraphicsRenderer::GetCairoRenderer())
    return false;
  auto* context = static_cast<cairo_t*>(graphics->GetNativeContext());
  const wxFont& font = dc.GetFont();
  if (context == nullptr || !font.IsOk() || font.GetUnderlined() || font.GetStrikethrough() ||
      dc.GetBackgroundMode() != wxBRUSHSTYLE_TRANSPARENT)
    return false;

  const std::vector<wxString> lines = SplitLines(text);
  if (lines.empty()) return true;
  ++drawn_;

  // 2. The font the toolkit lays the text out in: its graphics context scales every font by the
  //    screen's font resolution over 96 dots per inch.
  GdkScreen* screen = gdk_screen_get_default();
  const float scale = screen ? float(gdk_screen_get_resolution(screen) / 96.0) : 1.0f;
  if (font.GetRefData() != font_.GetRefData() || scale != fontScale_) {
    font_ = font;
    fontScale_ = scale;
    layoutFont_ = scale == 1.0f ? font : font.Scaled(scale);
  }
  const PangoFontDescription* description = layoutFont_.GetNativeFontInfo()->description;

  // 3. Each line laid out once and measured (an empty line is as high as the context's
  //    characters); the block is as wide as its widest line and as high as its lines together.
  struct Line {
    PangoLayout* layout = nullptr;
    int width = 0;
    int height = 0;
  };
  std::vector<Line> laid(lines.size());
  long blockHeight = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty()) {
      laid[i].height = dc.GetCharHeight();
    } else {
      PangoLayout* layout = Layout(context, i);
      pango_layout_set_font_description(layout, description);
      const wxScopedCharBuffer utf8 = lines[i].utf8_str();
      pango_layout_set_text(layout, utf8.data(), static_cast<int>(utf8.length()));
      pango_layout_get_pixel_size(layout, &laid[i].width, &laid[i].height);
      laid[i].layout = layout;
    }
    blockHeight += laid[i].height;
  }

  // 4. Cut to the rectangle, in the text colour, drawn over what is there. The toolkit's grid
  //    cuts through the device context's clipping region, which leaves the context cut to the
  //    window's client area afterwards instead of the area being painted: that only lets the
  //    rest of the paint reach pixels the window system does not take from it. Here the context
  //    keeps its own clip (and the device context its clipping region) as they were.
  cairo_save(context);
  cairo_new_path(context);
  cairo_rectangle(context, rect.x, rect.y, rect.width, rect.height);
  cairo_clip(context);
  cairo_set_operator(context, CAIRO_OPERATOR_OVER);
  const wxColour colour = dc.GetTextForeground();
  cairo_set_source_rgba(context, colour.Red() / 255.0, colour.Green() / 255.0,
                        colour.Blue() / 255.0, colour.Alpha() / 255.0);

  // 5. The block placed by the vertical alignment, each line by the horizontal one (the
  //    toolkit's grid knows the combined alignment values only, the others count as top and
  //    left).
  long y = 0;
  switch (vAlign) {
    case wxALIGN_BOTTOM: y = rect.y + (rect.height - blockHeight - kTextMargin); break;
    case wxALIGN_CENTRE: y = rect.y + ((rect.height - blockHeight) / 2); break;
    default: y = rect.y + kTextMargin; break;
  }
  for (const Line& line : laid) {
    if (line.layout != nullptr) {
      int x = 0;
      switch (hAlign) {
        case wxALIGN_RIGHT: x = rect.x + (rect.width - line.width - kTextMargin); break;
        case wxALIGN_CENTRE: x = rect.x + ((rect.width - line.width) / 2); break;
        default: x = rect.x + kTextMargin; break;
      }
      cairo_move_to(context, x, static_cast<int>(y));
      pango_cairo_show_layout(context, line.layout);
    }
    y += line.height;
  }
  cairo_new_path(context);
  cairo_restore(context);
  return true;
}

// ---- cells -------------------------------------------------------------------------------------

void GridCellTextRenderer::Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc,
                                const wxRect& rectCell, int row, int col, bool isSelected) {
  // A cell that may run into its neighbours or ends in an ellipsis: the toolkit's road.
  if (attr.GetOverflow() || attr.GetFitMode().GetEllipsizeMode() != wxELLIPSIZE_NONE) {
    wxGridCellStringRenderer::Draw(grid, attr, dc, rectCell, row, col, isSelected);
    return;
  }
  // As the toolkit's string renderer: the background of the whole cell, the text a pixel in.
  wxRect rect = rectCell;
  rect.Inflate(-1);
  wxGridCellRenderer::Draw(grid, attr, dc, rectCell, row, col, isSelected);
  SetTextColoursAndFont(grid, attr, dc, isSelected);
  int hAlign = wxALIGN_INVALID, vAlign = wxALIGN_INVALID;
  attr.GetNonDefaultAlignment(&hAlign, &vAlign);
  const wxString text = grid.GetCellValue(row, col);
  if (!painter_->Draw(dc, text, rect, hAlign, vAlign))
    grid.DrawTextRectangle(dc, text, rect, hAlign, vAlign);
}

// ---- headers -----------------------------------------------------------------------------------

namespace grid_text {

// A header renderer of the toolkit's kind (its border) whose label goes through the painter, set
// up as the toolkit's labels are (no background behind the text, the label colour and font).
template <class Base>
class HeaderText : public Base {
 public:
  explicit HeaderText(std::shared_ptr<GridTextPainter> painter) : painter_(std::move(painter)) {}

  void DrawLabel(const wxGrid& grid, wxDC& dc, const wxString& value, const wxRect& rect,
                 int hAlign, int vAlign, int textOrientation) const override {
    // Upright text, and a disabled grid's shadowed labels: the toolkit's road.
    if (textOrientation != wxHORIZONTAL || !grid.IsEnabled()) {
      Base::DrawLabel(grid, dc, value, rect, hAlign, vAlign, textOrientation);
      return;
    }
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    dc.SetTextForeground(grid.GetLabelTextColour());
    dc.SetFont(grid.GetLabelFont());
    if (!painter_->Draw(dc, value, rect, hAlign, vAlign))
      grid.DrawTextRectangle(dc, value, rect, hAlign, vAlign, textOrientation);
  }

 private:
  std::shared_ptr<GridTextPainter> painter_;
};

}  // namespace grid_text

struct GridHeaderRenderers::Renderers {
  explicit Renderers(const std::shared_ptr<GridTextPainter>& painter)
      : column(painter), row(painter), corner(painter) {}
  grid_text::HeaderText<wxGridColumnHeaderRendererDefault> column;
  grid_text::HeaderText<wxGridRowHeaderRendererDefault> row;
  grid_text::HeaderText<wxGridCornerHeaderRendererDefault> corner;
};

GridHeaderRenderers::GridHeaderRenderers(std::shared_ptr<GridTextPainter> painter)
    : renderers_(std::make_unique<Renderers>(painter)) {}

GridHeaderRenderers::~GridHeaderRenderers() = default;

const wxGridColumnHeaderRenderer& GridHeaderRenderers::GetColumnHeaderRenderer(int) {
  return renderers_->column;
}

const wxGridRowHeaderRenderer& GridHeaderRenderers::GetRowHeaderRenderer(int) {
  return renderers_->row;
}

const wxGridCornerHeaderRenderer& GridHeaderRenderers::GetCornerRenderer() {
  return renderers_->corner;
}

}  // namespace galv::ui
