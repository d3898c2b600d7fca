#pragma once
// The window of the schematic in its child frame: the view's drawing (schematic/schematic_view.h)
// painted from a backing bitmap, with the scroll bars, the wheel and the pointer's coordinates
// handed to the view, the view's commands answered, and the level bar's group list and the
// fire-result bar filled and read for it. The window owns the view and registers it as its
// document view.
//
// The backing bitmap is painted again only when the view asks for it; what moves over the
// drawing (the overlay of a drag) is drawn over a copy of it in each frame. When only the window
// moved over the world (a scroll, a pan) the picture is moved by whole pixels and only the
// strip that came into view is painted. While a junction is dragged, the picture of the rest is
// painted apart from the whole picture, which stays for the drop. A paint that cannot read the
// model (the database answers no read) leaves the picture as it was and says nothing: the
// action that met the fault said so (platform/dao/fault_reports.h). The window also
// prints the view (File > Print with the window shown or the whole network, Print Preview,
// Page Setup) and copies its picture to the clipboard (Edit > Copy).
//
// Cases: tests/ui/schematic_window_test.cpp.
#include <memory>
#include <optional>

#include <wx/bitmap.h>
#include <wx/window.h>

#include "windowkit/shell_view.h"
#include "windowkit/window_print.h"
#include "schematic/schematic_overlay.h"
#include "schematic/schematic_view.h"
#include "schematic/ui/schematic_edit_input.h"
#include "schematic/ui/text_bitmap_cache.h"

class wxScrollWinEvent;

namespace galv::ui {

namespace detail {
// Made before the window, which the view reports to, and gone after it.
struct SchematicViewHolder {
  explicit SchematicViewHolder(ModelDocument& doc)
      : schematicView(std::make_unique<CSchematicView>(doc)) {}
  std::unique_ptr<CSchematicView> schematicView;
};
}  // namespace detail

class CSchematicWindow : private detail::SchematicViewHolder,
                         public wxWindow,
                         public CShellView,
                         private ISchematicWindow,
                         protected WindowPrint {
 public:
  CSchematicWindow(CChildFrame& frame, ModelDocument& doc);
  ~CSchematicWindow() override;

  CSchematicView& GetSchematicView() const { return *schematicView; }
  // The picture the window shows (the backing bitmap, painted when out of date; the one it has
  // when the model answers no read).
  const wxBitmap& GetPicture();
  // What a drag draws over the picture (null: nothing); the window shows it from the next
  // frame on. RefreshOverlay: the overlay changed, the picture did not.
  void SetOverlay(ISchematicOverlay* overlay);
  void RefreshOverlay();
  // How often the picture was painted (the tests count them).
  int PictureRenders() const { return pictureRenders_; }
  // The turned texts the paint keeps (the benchmarks empty it to time texts drawn anew).
  TextBitmapCache& TextBitmaps() { return texts_; }
  // The commands the window answers itself.
  void CopyToClipboard();

  wxWindow* GetViewWindow() override { return this; }
  CViewBase& GetDocumentView() override { return *schematicView; }
  // The fire-result bar shows with the schematic while the fire feature is on.
  bool ShowsResultBar() const override;
  void OnInitialUpdate() override;
  void OnActivateView(bool active) override;
  std::function<void()> KeepSettings() override { return schematicView->KeepSettings(); }

 private:
  // ISchematicWindow.
  void Invalidate() override;
  void InvalidateMoved() override;
  void SetScrollThumbs(int horizontal, int vertical) override;
  void SetCaption(const std::string& caption) override;
  void FillLevelList(const std::vector<std::string>& entries, int selection) override;
  int GetLevelSelection() override;
  int GetResultParamSelection() override;
  void SetResultMode(int mode) override;
  void FillTimeSteps(int count, int step) override;
  bool AskFilePath(const std::string& title, const std::string& filter,
                   const std::string& extension, bool save, std::filesystem::path& path) override;
  void ToggleBar(unsigned barId) override;
  bool IsBarVisible(unsigned barId) override;
  void SetParameterStatus(const std::string& text) override;

  // The fire-result bar's lists and their choices (schematic_window_fire.cpp).
  int GetResultModeSelection() override;
  void SetResultModeSelection(int mode) override;
  int GetResultKindSelection() override;
  int GetResultTimeSelection() override;
  void SetResultTimeSelection(int index) override;
  void SetResultKindSelection(int position) override;
  void SetResultParamSelection(int kind) override;
  void BindFireResultBar();
  void OnFireResultChoice(wxCommandEvent& event);

  // The view's print and preview (windowkit/window_print.h): one page, the window shown (the
  // selection, chosen at first) or the whole network, on the view's own printer where its page
  // setup chose one (which the application's printer does not take), the picture painted anew
  // after a print.
  wxString PrintTitle() const override;
  wxPrintDialogData ReadPrintJob() override;
  void OfferPages(wxPrintDialogData& job) override;
  std::optional<bool> PageTurn() const override;
  bool KeepsPrinterChoice() const override { return false; }
  std::unique_ptr<DocumentPrintout> PrintoutFor(wxPrintDialogData& job) override;
  void AfterPrint() override { Invalidate(); }

  // Paints the view into the backing bitmap when it is out of date (into the staged picture while
  // a junction is dragged). Raises the database's error when the model answers no read; the
  // pictures painted before stay.
  void RenderBacking();
  void RenderStaged(const wxSize& size, const WorldTransform& now);
  // The picture the window shows: the staged one while it stands for a drag, else the backing.
  const wxBitmap& ShownPicture() const;
  // The backing bitmap moved by the window's move since it was painted, and the strip that came
  // into view painted; false when the move cannot be shown so (another scale, a move as large
  // as the window).
  bool ScrollBacking(const WorldTransform& now);
  unsigned CommandOf(int windowId) const;
  // A command the window answers itself (copy, printing); 0 for others.
  unsigned WindowCommandOf(int windowId) const;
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
  // Since the backing was painted only the window moved (at the same scale): the picture can be
  // moved rather than painted again.
  bool onlyMoved_ = false;
  // The mapping the backing was painted with.
  WorldTransform backingTransform_;
  // The bitmap a moved picture is copied into, and a whole picture painted; it changes places
  // with the backing.
  wxBitmap spare_;
  // The picture of the rest while a junction is dragged (the view's draggedJunction), the mapping
  // it was painted with, and whether it is the picture shown.
  wxBitmap staged_;
  WorldTransform stagedTransform_;
  bool stagedShown_ = false;
  TextBitmapCache texts_;
  ISchematicOverlay* overlay_ = nullptr;
  int pictureRenders_ = 0;
  // Editing: the pointer and keys handed to the view's editor (schematic_edit_input.h).
  std::unique_ptr<SchematicEditInput> editInput_;

 public:
  SchematicEditInput& EditInput() { return *editInput_; }
};

// The view factory of the schematic (document template IDR_SCHEMATIC).
CShellView* MakeSchematicView(CChildFrame& frame);

}  // namespace galv::ui
