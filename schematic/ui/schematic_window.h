#pragma once
// The window of the schematic in its child frame: the view's drawing (schematic/schematic_view.h)
// painted from a backing bitmap, with the scroll bars, the wheel and the pointer's coordinates
// handed to the view, the view's commands answered, and the level bar's group list and the
// fire-result bar filled and read for it. The window owns the view and registers it as its
// document view.
//
// Cases: tests/ui/schematic_window_test.cpp.
#include <memory>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "windowkit/shell_view.h"
#include "schematic/schematic_view.h"

class wxScrollWinEvent;

namespace galv::ui {

namespace detail {
// Made before the window, which the view reports to, and gone after it.
struct SchematicViewHolder {
  explicit SchematicViewHolder(CGalvwinDoc& doc)
      : schematicView(std::make_unique<CSchematicView>(doc)) {}
  std::unique_ptr<CSchematicView> schematicView;
};
}  // namespace detail

class CSchematicWindow : private detail::SchematicViewHolder,
                         public wxWindow,
                         public CShellView,
                         private ISchematicWindow {
 public:
  CSchematicWindow(CChildFrame& frame, CGalvwinDoc& doc);
  ~CSchematicWindow() override;

  CSchematicView& GetSchematicView() const { return *schematicView; }
  // The picture the window shows (the backing bitmap, painted when out of date).
  const wxBitmap& GetPicture();

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *schematicView; }
  // The fire-result bar shows with the schematic while the fire feature is on.
  bool ShowsResultBar() const override;
  void OnInitialUpdate() override;
  void OnActivateView(bool active) override;

 private:
  // ISchematicWindow.
  void Invalidate() override;
  void SetScrollThumbs(int horizontal, int vertical) override;
  void SetCaption(const std::string& caption) override;
  void FillLevelList(const std::vector<std::string>& entries, int selection) override;
  int GetLevelSelection() override;
  int GetResultParamSelection() override;
  void SetResultMode(int mode) override;
  void FillTimeSteps(int count, int step) override;
  bool AskFilePath(const std::string& title, const std::string& filter,
                   const std::string& extension, bool save, std::filesystem::path& path) override;

  // Paints the view into the backing bitmap when it is out of date.
  void RenderBacking();
  unsigned CommandOf(int windowId) const;
  void OnPaint(wxPaintEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnScrollWin(wxScrollWinEvent& event);
  void OnMouseWheel(wxMouseEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnMenu(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnLevelChoice(wxCommandEvent& event);

  wxBitmap backing_;
  bool backingValid_ = false;
};

// The view factory of the schematic (document template IDR_SCHEMATIC).
CShellView* MakeSchematicView(CChildFrame& frame);

}  // namespace galv::ui
