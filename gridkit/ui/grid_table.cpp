#include "gridkit/ui/grid_table.h"

#include <wx/combobox.h>

#include "windowkit/wx_text.h"

namespace galv::ui {

namespace {

int HorizontalAlignment(GridAlignment alignment) {
  switch (alignment) {
    case GridAlignment::kLeft: return wxALIGN_LEFT;
    case GridAlignment::kCentre: return wxALIGN_CENTRE;
    case GridAlignment::kRight: return wxALIGN_RIGHT;
  }
  return wxALIGN_RIGHT;
}

wxColour Colour(std::uint32_t rgb) {
  return wxColour((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
}

// The editor of a choice list whose text can be typed: a character that opens it starts a new
// text, as it does in a text cell (the toolkit's would add it after the cell's text).
class TypedChoiceEditor : public wxGridCellChoiceEditor {
 public:
  explicit TypedChoiceEditor(const wxArrayString& choices)
      : wxGridCellChoiceEditor(choices, true) {}
  void StartingKey(wxKeyEvent& event) override {
    const wxChar typed = event.GetUnicodeKey();
    if (typed == WXK_NONE || typed < WXK_SPACE || typed == WXK_DELETE) {
      event.Skip();
      return;
    }
    Combo()->SetValue(wxString(typed));
    Combo()->SetInsertionPointEnd();
  }
  wxGridCellEditor* Clone() const override { return new TypedChoiceEditor(*this); }
};

}  // namespace

GridTable::~GridTable() {
  for (auto& [choices, editor] : choiceEditors_) editor->DecRef();
}

wxGridCellEditor* GridTable::ChoiceEditor(
    const std::shared_ptr<const std::vector<std::string>>& choices, bool typed) {
  wxGridCellEditor*& editor = choiceEditors_[{choices, typed}];
  if (editor == nullptr) {
    wxArrayString texts;
    for (const std::string& choice : *choices) texts.Add(ToWx(choice));
    editor = typed ? new TypedChoiceEditor(texts) : new wxGridCellChoiceEditor(texts, false);
  }
  editor->IncRef();  // the attribute's reference
  return editor;
}

const GridCellStyle& GridTable::Style(int row, int col) {
  if (row != cachedRow_ || col != cachedCol_) {
    const int notRead = view_.CellsNotRead();
    cached_ = view_.GetStyleRowCol(row + 1, col + 1);
    // A cell the document could not give (a fault of the model's file) is asked again: kept, it
    // would show empty once the document answers, until another cell was asked.
    const bool read = view_.CellsNotRead() == notRead;
    cachedRow_ = read ? row : -1;
    cachedCol_ = read ? col : -1;
  }
  return cached_;
}

wxString GridTable::GetValue(int row, int col) {
  if (const std::string* refused = view_.TypedTextShown(row + 1, col + 1)) return ToWx(*refused);
  return ToWx(Style(row, col).DisplayText());
}

void GridTable::SetValue(int row, int col, const wxString& value) {
  view_.StoreStyleRowCol(row + 1, col + 1, value.ToStdString(wxConvUTF8));
  Invalidate();
}

bool GridTable::IsEmptyCell(int row, int col) {
  const GridCellStyle& style = Style(row, col);
  return !style.value || style.value->empty();
}

wxString GridTable::GetColLabelValue(int col) { return ToWx(view_.GetColumnHeader(col + 1)); }

wxString GridTable::GetRowLabelValue(int row) { return ToWx(view_.GetRowHeaderText(row + 1)); }

wxString GridTable::GetCornerLabelValue() const { return ToWx(view_.GetColumnHeader(0)); }

wxGridCellAttr* GridTable::GetAttr(int row, int col, wxGridCellAttr::wxAttrKind kind) {
  if (kind != wxGridCellAttr::Any && kind != wxGridCellAttr::Cell) return nullptr;
  const GridCellStyle& style = Style(row, col);
  auto* attr = new wxGridCellAttr;
  attr->SetAlignment(HorizontalAlignment(style.alignment.value_or(GridAlignment::kRight)),
                     wxALIGN_CENTRE_VERTICAL);
  if (style.textColour) attr->SetTextColour(Colour(*style.textColour));
  if (style.backgroundColour) attr->SetBackgroundColour(Colour(*style.backgroundColour));
  if (style.IsBold()) attr->SetFont(GetView()->GetDefaultCellFont().Bold());
  if (!style.IsEditable() || style.IsReadOnly()) attr->SetReadOnly(true);
  if (style.Control() == GridControl::kChoiceList && style.choices)
    attr->SetEditor(ChoiceEditor(style.choices, style.IsTypedChoice()));
  // The grid reads joined cells from the attributes: the joining cell's size in columns, and
  // for each covered cell the (non-positive) offset to it.
  if (style.columnSpan && *style.columnSpan != 1)
    attr->SetSize(*style.columnSpan > 1 ? 1 : 0, *style.columnSpan);
  return attr;
}

}  // namespace galv::ui
