#pragma once
// The window tests of printing: the program started on a model, a window's print preview opened
// from the menu, and a print from File > Print or from the preview's own Print answered in the
// toolkit's print dialog with its "Print to File" printer, as a user prints on a desktop without
// a printer.
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <wx/print.h>

#include "tests/ui/print_to_file.h"
#include "tests/ui/table_window_test.h"

namespace galv::test {

// How the user prints from the preview: its printer button pressed with the pointer, or Enter on
// its page.
enum class PrintRoad { kButton, kEnter };

const char* PrintRoadName(PrintRoad road);

// The windows that print, each on a file of its own: Branch Input, the model information and the
// schematic of the example, the fan report of a mine's model with three fans (a page each on
// A5), the catalogue of a fan-curve file of six curves of ten points.
enum class Printing { kBranchInput, kFanReport, kCatalogue, kModelInformation, kSchematic };

// A print into a file: the page the print dialog showed (its paper's name, turned or not), what
// it offered (ToolkitPrintDialogAnswer) and the sizes of the file's pages (a PDF file's).
struct Printed {
  std::string paper;
  bool landscape = false;
  std::vector<std::pair<int, int>> pages;
  bool offeredPageRange = false;
  bool offeredCopies = false;
  bool offeredScaling = false;
};

class PrintWindowTest : public TableWindowTest {
 protected:
  // What a user chooses in the print dialog before Print (pages, copies, a paper).
  using DialogChoice = std::function<void(ToolkitPrintDialogAnswer&)>;

  // The program started on a copy of the example, as `scripts/run examples/hongshagang.gmd`
  // starts it.
  void StartOnTheExample();
  // The program started on a file, which it opens once the main frame is on the screen.
  void StartOn(const std::filesystem::path& file);
  // The program started on the window's file, the window active; answers the file.
  std::filesystem::path OpenWindow(Printing window);
  // File > Print Setup answered with that paper (the toolkit's name, "iso_a5"), portrait.
  void ChoosePrintSetupPaper(const std::string& paper);
  // File > Print Preview of the active window: the preview it opened, null when none.
  wxPreviewFrame* OpenPreview();
  // The preview's Print on the road, its print dialog answered with the file printer into file
  // of the kind ("pdf", "ps"), what choose says chosen in it first; the page the dialog showed
  // and the file's pages. A message shown instead of the dialog ends the wait.
  Printed PrintFromPreview(wxPreviewFrame& preview, PrintRoad road,
                           const std::filesystem::path& file, const DialogChoice& choose = {},
                           const std::string& pictureName = "", const std::string& kind = "pdf");
  // File > Print of the active window into the file, as PrintFromPreview answers it.
  Printed PrintFromMenu(const std::filesystem::path& file, const std::string& kind = "pdf",
                        const DialogChoice& choose = {});
};

}  // namespace galv::test
