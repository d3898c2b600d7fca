#include "tests/ui/wx_test_support.h"

#include <dlfcn.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/choice.h>
#include <wx/eventfilter.h>
#include <wx/image.h>
#include <wx/grid.h>
#include <wx/init.h>
#include <wx/listbox.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>
#include <wx/utils.h>
#include <wx/window.h>

#include "platform/fs/replace_file.h"
#include "tests/ui/test_display.h"

// After wx: Xlib's macros (None, Bool, Status) would clash with names in wx's headers.
#include <gdk/gdk.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace galv::test {

void EnsureWxStarted() {
  if (wxTheApp != nullptr) return;
  UseTestDisplay();
  wxApp::SetInstance(new wxApp);
  static int argc = 1;
  static char name[] = "galv_tests_ui";
  static char* argv[] = {name, nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv));
  ASSERT_TRUE(wxTheApp->CallOnInit());
  // A log window is modal and would hang the test.
  delete wxLog::SetActiveTarget(new wxLogStderr);
  wxInitAllImageHandlers();
}

void ClickButton(wxWindow& button) {
  wxCommandEvent click(wxEVT_BUTTON, button.GetId());
  click.SetEventObject(&button);
  button.ProcessWindowEvent(click);
}

void ChooseInList(wxChoice& list, int selection) {
  list.SetSelection(selection);
  wxCommandEvent chosen(wxEVT_CHOICE, list.GetId());
  chosen.SetEventObject(&list);
  chosen.SetInt(selection);
  list.ProcessWindowEvent(chosen);
}

Stopwatch::Stopwatch() { Start(); }

void Stopwatch::Start() { start_ = std::chrono::steady_clock::now(); }

long Stopwatch::Time() const {
  return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                               std::chrono::steady_clock::now() - start_)
                               .count());
}

void Pump(int milliseconds) {
  Stopwatch watch;
  for (;;) {
    // The pass after the time is up runs the timers that came due by then.
    const bool done = watch.Time() >= milliseconds;
    wxYield();  // runs a loop of its own when none is active
    wxTheApp->ProcessIdle();
    if (done) return;
    wxMilliSleep(5);
  }
}

namespace {

// Counts the paints and the changes of size that reach any window while it stands.
class WindowChanges : public wxEventFilter {
 public:
  WindowChanges() { wxEvtHandler::AddFilter(this); }
  ~WindowChanges() override { wxEvtHandler::RemoveFilter(this); }
  WindowChanges(const WindowChanges&) = delete;
  WindowChanges& operator=(const WindowChanges&) = delete;

  int FilterEvent(wxEvent& event) override {
    const wxEventType type = event.GetEventType();
    if (type == wxEVT_PAINT || type == wxEVT_SIZE) ++count;
    return Event_Skip;
  }
  int count = 0;
};

// How long the loop must bring no paint and no change of size: a few of the toolkit's frames (one
// each 17 ms), in each of which it lays out and paints what was asked of it before. A time the
// toolkit's clock keeps, whatever the machine's load: a frame due is run by the next pass.
constexpr long kQuietMs = 60;

}  // namespace

bool Settle(int milliseconds, bool failUnsettled) {
  WindowChanges changes;
  Stopwatch watch;
  long quietSince = 0;
  int quietPasses = 0;
  int seen = 0;
  for (;;) {
    // The round trip: every event the server sent before its answer is in hand.
    if (GdkDisplay* display = gdk_display_get_default()) gdk_display_sync(display);
    wxYield();  // the events in hand, the calls after them, an idle pass
    for (int more = 0; more < 10 && wxTheApp->ProcessIdle(); ++more) wxYield();
    const long now = watch.Time();
    if (changes.count != seen) {
      seen = changes.count;
      quietSince = now;
      quietPasses = 0;
    } else if (++quietPasses >= 3 && now - quietSince >= kQuietMs) {
      return true;
    }
    if (now >= milliseconds) {
      if (failUnsettled)
        ADD_FAILURE() << "the windows did not settle in " << milliseconds << " ms: " << seen
                      << " paints and changes of size";
      return false;
    }
    wxMilliSleep(5);
  }
}

bool PumpUntil(const std::function<bool()>& holds, int milliseconds) {
  Stopwatch watch;
  while (!holds()) {
    if (watch.Time() >= milliseconds) return false;
    Pump(10);
  }
  return true;
}

bool ShowActive(wxTopLevelWindow& window, int milliseconds) {
  window.Show();
  window.Raise();
  const bool active = PumpUntil([&] { return window.IsActive(); }, milliseconds);
  Settle();
  return active;
}

bool FocusOn(wxWindow& control, int milliseconds) {
  Stopwatch watch;
  auto* top = dynamic_cast<wxTopLevelWindow*>(wxGetTopLevelParent(&control));
  if (top != nullptr && !top->IsActive()) top->Raise();
  const bool active = top == nullptr || PumpUntil([&] { return top->IsActive(); }, milliseconds);
  control.SetFocus();
  const bool focused = PumpUntil([&] { return control.IsDescendant(wxWindow::FindFocus()); },
                                 std::max(0L, milliseconds - watch.Time()));
  Settle();
  return active && focused;
}

namespace {

// The toolkit's own drawing of a window and its children into an image, found at run time in the
// toolkit the program already uses: what the window shows, whatever lies on top of it on the
// screen.
struct ToolkitDrawing {
  using Surface = void;
  using Context = void;
  Surface* (*createSurface)(int format, int width, int height);
  Context* (*createContext)(Surface*);
  void (*draw)(void* widget, Context*);
  void (*flush)(Surface*);
  unsigned char* (*data)(Surface*);
  int (*stride)(Surface*);
  void (*destroyContext)(Context*);
  void (*destroySurface)(Surface*);

  static const ToolkitDrawing* Get() {
    static ToolkitDrawing drawing;
    static const bool found = drawing.Find();
    return found ? &drawing : nullptr;
  }

 private:
  template <class F>
  static bool Symbol(F& f, const char* name) {
    f = reinterpret_cast<F>(dlsym(RTLD_DEFAULT, name));
    return f != nullptr;
  }
  bool Find() {
    return Symbol(createSurface, "cairo_image_surface_create") &&
           Symbol(createContext, "cairo_create") && Symbol(draw, "gtk_widget_draw") &&
           Symbol(flush, "cairo_surface_flush") && Symbol(data, "cairo_image_surface_get_data") &&
           Symbol(stride, "cairo_image_surface_get_stride") &&
           Symbol(destroyContext, "cairo_destroy") &&
           Symbol(destroySurface, "cairo_surface_destroy");
  }
};

}  // namespace

wxImage DrawnImage(wxWindow* window) {
  const ToolkitDrawing* toolkit = ToolkitDrawing::Get();
  const wxSize size = window->GetSize();
  if (!toolkit || !window->GetHandle() || size.x <= 0 || size.y <= 0) return wxImage();
  constexpr int kArgb32 = 0;
  void* surface = toolkit->createSurface(kArgb32, size.x, size.y);
  void* context = toolkit->createContext(surface);
  toolkit->draw(window->GetHandle(), context);
  toolkit->flush(surface);
  wxImage image(size);
  const unsigned char* pixels = toolkit->data(surface);
  const int stride = toolkit->stride(surface);
  for (int y = 0; y < size.y; ++y)
    for (int x = 0; x < size.x; ++x) {
      const unsigned char* p = pixels + y * stride + x * 4;  // B, G, R, A in memory
      image.SetRGB(x, y, p[2], p[1], p[0]);
    }
  toolkit->destroyContext(context);
  toolkit->destroySurface(surface);
  return image;
}

namespace {

bool IsAllBlack(const wxImage& image) {
  const unsigned char* data = image.GetData();
  const size_t bytes = size_t(image.GetWidth()) * image.GetHeight() * 3;
  for (size_t i = 0; i < bytes; ++i)
    if (data[i] != 0) return false;
  return true;
}

}  // namespace

wxImage ScreenImage(wxWindow* window) {
  const wxRect rect = window->GetScreenRect();
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return wxImage();
  wxImage image;
  if (XImage* shot = XGetImage(display, DefaultRootWindow(display), rect.GetX(), rect.GetY(),
                               rect.GetWidth(), rect.GetHeight(), AllPlanes, ZPixmap)) {
    image.Create(rect.GetWidth(), rect.GetHeight());
    for (int y = 0; y < rect.GetHeight(); ++y)
      for (int x = 0; x < rect.GetWidth(); ++x) {
        const unsigned long pixel = XGetPixel(shot, x, y);
        image.SetRGB(x, y, (pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
      }
    XDestroyImage(shot);
  }
  XCloseDisplay(display);
  return image;
}

std::string SaveSnapshot(wxWindow* window, const std::string& name, const SnapshotInset& inset) {
  Settle(2000, false);
  window->Update();
  const std::filesystem::path folder = GALV_SCREENSHOT_DIR;
  std::filesystem::create_directories(folder);
  const std::string path = (folder / (name + ".png")).string();
  // GTK 3 cannot read a window back through a device context. The toolkit draws the window
  // into a picture instead: what the window shows, even where another window lies over it on
  // the screen (or when the screen has not caught up with a change yet).
  wxImage image = DrawnImage(window);
  // A window the toolkit has not mapped yet draws nothing: the picture stays one black sheet.
  // The screen is the better witness then.
  if (!image.IsOk() || IsAllBlack(image)) {
    const wxImage screen = ScreenImage(window);
    if (screen.IsOk()) image = screen;
  }
  if (!image.IsOk()) {
    ADD_FAILURE() << "no picture of the window for the snapshot " << name;
    return path;
  }
  if (inset.child != nullptr && inset.picture != nullptr && inset.picture->IsOk()) {
    const wxPoint at = inset.child->GetScreenPosition() - window->GetScreenPosition();
    image.Paste(*inset.picture, at.x, at.y);
  }
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxInitAllImageHandlers();
  // Whole or not at all (replace_file.h): tests running side by side may save the same picture
  // (a test also runs in UiOrder's process), and one that reads it back must find it whole.
  wxMemoryOutputStream png;
  EXPECT_TRUE(image.SaveFile(png, wxBITMAP_TYPE_PNG)) << path;
  std::string bytes(png.GetLength(), '\0');
  png.CopyTo(bytes.data(), bytes.size());
  const int error = ReplaceFileContents(path, bytes);
  EXPECT_EQ(error, 0) << path << ": " << std::strerror(error);
  return path;
}

namespace {
// Whether rect (in the client area of window) lies inside window's client area and, moved into
// each parent's, inside theirs up to the top-level window: what lies outside is not shown.
bool ShownWhole(wxRect rect, wxWindow* window) {
  for (wxWindow* w = window; w != nullptr; w = w->GetParent()) {
    if (!wxRect(wxPoint(0, 0), w->GetClientSize()).Contains(rect)) return false;
    if (w->IsTopLevel()) break;
    rect.Offset(w->GetPosition() + w->GetClientAreaOrigin());
  }
  return true;
}

void CollectTextsCutShort(wxWindow& window, std::vector<std::string>& cut) {
  for (wxWindow* child : window.GetChildren()) {
    if (auto* label = dynamic_cast<wxStaticText*>(child)) {
      const wxString text = label->GetLabelText();
      // A hidden text takes no room in its layout (a dialog shows it with room when it applies).
      if (text.empty() || !label->IsShown()) continue;
      // Line by line, as the control lays its text out. The toolkit gives a text the room it
      // needs whatever size it was given: a text cut short runs out of the windows around it.
      int width = 0, height = 0;
      for (const wxString& line : wxSplit(text, '\n', '\0')) {
        const wxSize extent = label->GetTextExtent(line.empty() ? wxString("W") : line);
        width = std::max(width, extent.x);
        height += extent.y;
      }
      const wxRect shown(label->GetPosition(), wxSize(std::max(width, 1), std::max(height, 1)));
      if (!ShownWhole(shown, &window))
        cut.push_back(std::to_string(label->GetId()) + " \"" + text.utf8_string() + "\": text " +
                      std::to_string(width) + " x " + std::to_string(height) + " at " +
                      std::to_string(shown.x) + ", " + std::to_string(shown.y) + " in " +
                      std::to_string(window.GetClientSize().x) + " x " +
                      std::to_string(window.GetClientSize().y));
    }
    if (auto* list = dynamic_cast<wxListBox*>(child); list && list->IsShown()) {
      // An entry shows in the list's width, a character's room left for its margins.
      const int room = list->GetClientSize().x - list->GetTextExtent("X").x;
      for (unsigned i = 0; i < list->GetCount(); ++i) {
        const int width = list->GetTextExtent(list->GetString(i)).x;
        if (width > room)
          cut.push_back(std::to_string(list->GetId()) + " entry \"" +
                        list->GetString(i).utf8_string() + "\": text " + std::to_string(width) +
                        " in a list of " + std::to_string(room));
      }
    }
    CollectTextsCutShort(*child, cut);
  }
}
}  // namespace

std::vector<std::string> TextsCutShort(wxWindow& window) {
  std::vector<std::string> cut;
  CollectTextsCutShort(window, cut);
  return cut;
}

std::vector<std::string> SelectedTexts(wxWindow& window) {
  std::vector<std::string> selected;
  if (auto* text = dynamic_cast<wxTextCtrl*>(&window)) {
    long from = 0, to = 0;
    text->GetSelection(&from, &to);
    if (from != to)
      selected.push_back(std::to_string(text->GetId()) + ": \"" +
                         text->GetRange(from, to).utf8_string() + "\"");
  }
  for (wxWindow* child : window.GetChildren()) {
    const std::vector<std::string> inner = SelectedTexts(*child);
    selected.insert(selected.end(), inner.begin(), inner.end());
  }
  return selected;
}

std::vector<std::string> CellsCutShort(wxGrid& grid) {
  std::vector<std::string> cut;
  for (int row = 0; row < grid.GetNumberRows(); ++row)
    for (int col = 0; col < grid.GetNumberCols(); ++col) {
      const int room = grid.GetColSize(col);
      const wxString text = grid.GetCellValue(row, col);
      if (room <= 0 || text.empty()) continue;
      // The cell's own font; a few pixels of margin beside the text.
      wxCoord width = 0, height = 0;
      const wxFont font = grid.GetCellFont(row, col);
      grid.GetGridWindow()->GetTextExtent(text, &width, &height, nullptr, nullptr, &font);
      if (width + 4 > room)
        cut.push_back("cell " + std::to_string(row + 1) + ", " + std::to_string(col + 1) + " \"" +
                      text.utf8_string() + "\": text " + std::to_string(width) +
                      " in a column of " + std::to_string(room));
    }
  return cut;
}

std::vector<std::string> ColumnLabelsCutShort(wxGrid& grid) {
  std::vector<std::string> cut;
  const wxFont font = grid.GetLabelFont();
  for (int col = 0; col < grid.GetNumberCols(); ++col) {
    const int room = grid.GetColSize(col);
    const wxString label = grid.GetColLabelValue(col);
    if (room <= 0 || label.empty()) continue;
    // Each line beside the other, a few pixels of margin beside the text; the lines under each
    // other in the label row.
    wxCoord widest = 0, high = 0;
    for (const wxString& line : wxSplit(label, '\n', '\0')) {
      wxCoord width = 0, height = 0;
      grid.GetGridColLabelWindow()->GetTextExtent(line.empty() ? wxString(" ") : line, &width,
                                                  &height, nullptr, nullptr, &font);
      widest = std::max(widest, width);
      high += height;
    }
    if (widest + 4 > room || high > grid.GetColLabelSize())
      cut.push_back("column " + std::to_string(col + 1) + " \"" + label.utf8_string() +
                    "\": text " + std::to_string(widest) + " x " + std::to_string(high) +
                    " in a label of " + std::to_string(room) + " x " +
                    std::to_string(grid.GetColLabelSize()));
  }
  return cut;
}

}  // namespace galv::test
