/*
 * Lays out text in a private Pango layout and turns its logical extents from Pango units into
 * points. The constructor prepares the context and font that all the measures share. Width and
 * LineHeight each set the layout's text anew, so they can be called in any order.
 */
#include "gridkit/ui/print_text_measure.h"

#include <wx/fontutil.h>

#include <pango/pangocairo.h>

namespace galv::ui {

PrintTextMeasure::PrintTextMeasure(const wxFont& font) {
  // A context of its own, so the resolution and font options set below touch no other text.
  context_ = pango_font_map_create_context(pango_cairo_font_map_get_default());
  // A point a unit, and the glyphs' own advances, as a print context has them.
  pango_cairo_context_set_resolution(context_, 72.0);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  pango_cairo_context_set_font_options(context_, options);
  // The context keeps its own copy of the options.
  cairo_font_options_destroy(options);
  layout_ = pango_layout_new(context_);
  // Without native font info the layout stays on Pango's default font.
  if (const wxNativeFontInfo* info = font.GetNativeFontInfo())
    pango_layout_set_font_description(layout_, info->description);
}

PrintTextMeasure::~PrintTextMeasure() {
  g_object_unref(layout_);
  g_object_unref(context_);
}

double PrintTextMeasure::Width(const wxString& text) {
  const wxScopedCharBuffer utf8 = text.utf8_str();
  pango_layout_set_text(layout_, utf8.data(), static_cast<int>(utf8.length()));
  PangoRectangle logical{};
  pango_layout_get_extents(layout_, nullptr, &logical);
  // PANGO_SCALE is 1024, so a logical width of 10240 is 10 points.
  return static_cast<double>(logical.width) / PANGO_SCALE;
}

double PrintTextMeasure::LineHeight() {
  // The logical height comes from the font's ascent and descent, not from the letter's shape.
  pango_layout_set_text(layout_, "H", 1);
  PangoRectangle logical{};
  pango_layout_get_extents(layout_, nullptr, &logical);
  return static_cast<double>(logical.height) / PANGO_SCALE;
}

double PrintTextMeasure::AverageCharWidth() {
  PangoFontMetrics* metrics =
      pango_context_get_metrics(context_, pango_layout_get_font_description(layout_), nullptr);
  const double width =
      static_cast<double>(pango_font_metrics_get_approximate_char_width(metrics)) / PANGO_SCALE;
  pango_font_metrics_unref(metrics);
  return width;
}

}  // namespace galv::ui
