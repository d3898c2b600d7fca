#pragma once
// The texts of a grid window's cells and headers, drawn as the toolkit's grid draws them
// (wxGrid::DrawTextRectangle): the text's lines (split at its line breaks) as one block placed
// in the rectangle by the vertical alignment, each line placed by the horizontal one, one pixel
// in from the side it is aligned to, all cut to the rectangle, in the font and text colour of the
// device context, through the toolkit's text layouts (Pango on the context's Cairo context) as
// its graphics context makes them. The toolkit's own road lays every line of a text out four
// times (to measure the block, to measure the line, to draw it, and to measure it once more for
// the context's bounding box), each time in a new layout of a new text context; here each line
// is laid out once, in a layout kept from text to text, and the layout that measures a line draws
// it: the same glyphs at the same places, so the pixels are the toolkit's. Nothing is cached but
// the layouts themselves (their text and font are set anew for every line).
//
// GridCellTextRenderer draws the cells of the string type this way (the grid window registers it
// for every cell of every grid), and GridHeaderRenderers the column, row and corner headers;
// where a case is not the plain one (a cell that overflows or ends in an ellipsis, a context that
// does not draw through Cairo, an underlined font, a disabled grid, upright header text) they
// take the toolkit's road.
//
// Cases: tests/ui/grid_text_test.cpp.
#include <memory>
#include <vector>

#include <wx/font.h>
#include <wx/grid.h>

typedef struct _PangoLayout PangoLayout;
typedef struct _cairo cairo_t;

namespace galv::ui {

class GridTextPainter {
 public:
  GridTextPainter() = default;
  ~GridTextPainter();
  GridTextPainter(const GridTextPainter&) = delete;
  GridTextPainter& operator=(const GridTextPainter&) = delete;

  // Draws text in rect as wxGrid::DrawTextRectangle(dc, text, rect, hAlign, vAlign) draws it
  // (horizontal text). False, with nothing drawn, when the context is not one this painter
  // draws into (the caller then takes the toolkit's road).
  bool Draw(wxDC& dc, const wxString& text, const wxRect& rect, int hAlign, int vAlign);

  // How many texts took this road (tests check that the grid they compare drew through it).
  long DrawnTexts() const { return drawn_; }

 private:
  // The layout of the index-th line, made on the context, or brought up to its state.
  PangoLayout* Layout(cairo_t* context, std::size_t index);

  std::vector<PangoLayout*> layouts_;
  // The font last drawn in and the font the toolkit lays texts out in for it (the same but
  // where the screen scales its fonts, as the toolkit's graphics context scales them).
  wxFont font_;
  float fontScale_ = 1.0f;
  wxFont layoutFont_;
  long drawn_ = 0;
};

// The renderer of the grid's text cells: the background and colours as the toolkit's string
// renderer sets them, the text through the painter.
class GridCellTextRenderer : public wxGridCellStringRenderer {
 public:
  explicit GridCellTextRenderer(std::shared_ptr<GridTextPainter> painter)
      : painter_(std::move(painter)) {}

  void Draw(wxGrid& grid, wxGridCellAttr& attr, wxDC& dc, const wxRect& rect, int row, int col,
            bool isSelected) override;
  wxGridCellRenderer* Clone() const override { return new GridCellTextRenderer(painter_); }

 private:
  std::shared_ptr<GridTextPainter> painter_;
};

// The header renderers of a grid's table: the toolkit's borders, the labels through the painter.
class GridHeaderRenderers : public wxGridCellAttrProvider {
 public:
  explicit GridHeaderRenderers(std::shared_ptr<GridTextPainter> painter);
  ~GridHeaderRenderers() override;

  const wxGridColumnHeaderRenderer& GetColumnHeaderRenderer(int col) override;
  const wxGridRowHeaderRenderer& GetRowHeaderRenderer(int row) override;
  const wxGridCornerHeaderRenderer& GetCornerRenderer() override;

 private:
  struct Renderers;
  std::unique_ptr<Renderers> renderers_;
};

}  // namespace galv::ui
