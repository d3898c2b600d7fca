// Imports a DXF drawing once into a new model, through the document's File Open road as the
// program takes it (the drawing's units and layer chosen as a user chooses them: the model
// metric, the layer named), in a process of its own, so that the import is the first in the
// process. Writes one line to the standard output: the seconds from the document's making to
// the model written, the processor's seconds and the page faults of the process meanwhile, then
// the branches, junctions and labels the model holds.
//     build/bin/galv_import_dxf_once DRAWING.dxf LAYER
// The DXF benchmark (bench/dxf_bench.cpp) starts it; it answers 1 when the import failed.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "document/branch_area.h"
#include "document/galvwin_doc.h"
#include "document/junction_area.h"
#include "document/select_units_dialog_data.h"
#include "importers/dxf_import.h"
#include "importers/dxf_import_dialog_data.h"
#include "platform/host/dialogs.h"
#include "tests/support/linked_resources.h"
#include "tests/support/sql_query.h"

namespace galv {
namespace {

// The units question answered metric; the layer dialog answered with the layer named.
class ChooseUnitsAndLayer : public IDialogHost {
 public:
  explicit ChooseUnitsAndLayer(std::string layer) : layer_(std::move(layer)) {}
  int DoModal(unsigned dialogId, DialogDataRef data) override {
    if (auto* units = data.As<SelectUnitsDialogData>(); units && dialogId == IDD_SELECT_UNITS) {
      units->units = 1;
      return IDOK;
    }
    auto* choice = data.As<LoadDxfDialogData>();
    if (choice == nullptr) return IDCANCEL;
    for (std::size_t i = 0; i < choice->layers.size(); ++i)
      if (choice->layers[i] == layer_) choice->layer = static_cast<int>(i);
    return choice->layer >= 0 ? IDOK : IDCANCEL;
  }

 private:
  std::string layer_;
};

// The processor's seconds (user and system) and the minor page faults of the process so far.
struct Usage {
  double cpuSeconds = 0.0;
  long faults = 0;
};
Usage UsageNow() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
  return {seconds(usage.ru_utime) + seconds(usage.ru_stime), usage.ru_minflt + usage.ru_majflt};
}

}  // namespace
}  // namespace galv

int main(int argc, char** argv) {
  using namespace galv;
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s DRAWING.dxf LAYER\n", argv[0]);
    return 2;
  }
  // What the program has in place before its first File Open: its resources and importers.
  test::InstallLinkedResourceModule();
  RegisterDxfImporter();
  ChooseUnitsAndLayer dialogs(argv[2]);
  SetDialogHost(&dialogs);

  const Usage before = UsageNow();
  const auto start = std::chrono::steady_clock::now();
  auto doc = std::make_unique<CGalvwinDoc>();
  const bool imported = doc->OnOpenDocument(std::filesystem::path(argv[1]));
  const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
  const Usage after = UsageNow();
  if (!imported) {
    std::fprintf(stderr, "the import failed\n");
    return 1;
  }
  const long branches = doc->Branches().GetBranchCount();
  const long junctions = doc->Junctions().GetJunctionCount();
  const std::string labels = test::QueryText(*doc->GetDatabase(), "SELECT count(*) FROM LabelData");
  std::printf("%.6f %.6f %ld %ld %ld %s\n", seconds.count(), after.cpuSeconds - before.cpuSeconds,
              after.faults - before.faults, branches, junctions, labels.c_str());
  return 0;
}
