// The model document's roads to a model, on the largest model: 10,000 branches and 7,000
// junctions with every column of their tables filled.
// - New: File New (every table, the default rows, the fire tables and the upgrade).
// - Open: File Open of a current model file (access test, working copy, the file's checks,
//   the fire tables and the upgrade's probes, the schema check, the passes over the branches
//   and junctions).
// - Open of an older file: the same model written before the later columns of the branch and
//   junction tables existed, so that the upgrade adds them and gives every row its values.
// - Save: compaction of the working copy into the model file.
// The plain copy of the model file is timed alongside as the reference for this machine.
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/largest_model.h"
#include "bench/scratch_folder.h"
#include "document/galvwin_doc.h"
#include "document/schema/later_columns.h"
#include "platform/dao/dao.h"
#include "platform/dao/sql_names.h"

namespace galv {
namespace {

// The later columns of the table as an older program wrote it: dropped again.
void DropLaterColumns(CDaoDatabase& db, const char* table) {
  for (const ColumnDefinition& column : LaterColumnsOf(table))
    db.Execute("ALTER TABLE " + QuoteIdentifier(table) + " DROP COLUMN " +
               QuoteIdentifier(column.name));
}

class LargestModel {
 public:
  LargestModel() {
    why_ = CreateLargestModel(model());
    if (!why_.empty()) return;
    // The older form: the same rows without the later branch and junction columns.
    CDaoDatabase older;
    std::filesystem::copy_file(model(), olderModel());
    older.Open(olderModel(), true);
    DropLaterColumns(older, "BranchData");
    DropLaterColumns(older, "JunctionData");
    older.Close();
  }
  std::filesystem::path model() const { return folder_.File("largest.gmd"); }
  std::filesystem::path olderModel() const { return folder_.File("older.gmd"); }
  std::filesystem::path target() const { return folder_.File("saved.gmd"); }
  std::filesystem::path copy() const { return folder_.File("copy.gmd"); }
  // Why the model was not made (empty when it was).
  const std::string& Why() const { return why_; }

 private:
  ScratchFolder folder_;
  std::string why_;
};

LargestModel& DocumentModel() {
  static LargestModel model;
  return model;
}

// Whether the model was made; else the benchmark fails, saying why.
bool Made(benchmark::State& state) {
  if (DocumentModel().Why().empty()) return true;
  state.SkipWithError(DocumentModel().Why().c_str());
  return false;
}

void FileSize(benchmark::State& state, const std::filesystem::path& file) {
  std::error_code ec;
  state.counters["file MB"] = static_cast<double>(std::filesystem::file_size(file, ec)) / 1e6;
}

// File New: the document ends with each pass (closing its database, removing the working copy).
void BM_NewModel(benchmark::State& state) {
  for (auto _ : state) {
    CGalvwinDoc doc;
    if (!doc.OnNewDocument()) state.SkipWithError("no new model");
  }
}
BENCHMARK(BM_NewModel)->Unit(benchmark::kMillisecond);

// File Open of the current largest model; then the document ends.
void BM_OpenLargestModel(benchmark::State& state) {
  if (!Made(state)) return;
  const std::filesystem::path model = DocumentModel().model();
  for (auto _ : state) {
    CGalvwinDoc doc;
    if (!doc.OnOpenDocument(model)) state.SkipWithError("the model did not open");
  }
  FileSize(state, model);
}
BENCHMARK(BM_OpenLargestModel)->Unit(benchmark::kMillisecond);

// File Open of the largest model in its older form: the upgrade adds the later columns of the
// branches and junctions and writes every row's values for them.
void BM_OpenOlderLargestModel(benchmark::State& state) {
  if (!Made(state)) return;
  const std::filesystem::path model = DocumentModel().olderModel();
  for (auto _ : state) {
    CGalvwinDoc doc;
    if (!doc.OnOpenDocument(model)) state.SkipWithError("the model did not open");
  }
  FileSize(state, model);
}
BENCHMARK(BM_OpenOlderLargestModel)->Unit(benchmark::kMillisecond);

// The reference: a plain copy of the model file.
void BM_CopyLargestModelFile(benchmark::State& state) {
  if (!Made(state)) return;
  for (auto _ : state)
    std::filesystem::copy_file(DocumentModel().model(), DocumentModel().copy(),
                               std::filesystem::copy_options::overwrite_existing);
  FileSize(state, DocumentModel().model());
}
BENCHMARK(BM_CopyLargestModelFile)->Unit(benchmark::kMillisecond);

// Save: views told, database closed, compaction beside the target and rename, reopen.
void BM_SaveLargestModel(benchmark::State& state) {
  if (!Made(state)) return;
  CGalvwinDoc doc;
  if (!doc.OnOpenDocument(DocumentModel().model())) {
    state.SkipWithError("the model did not open");
    return;
  }
  const std::filesystem::path target = DocumentModel().target();
  for (auto _ : state) {
    if (!doc.OnSaveDocument(target)) state.SkipWithError("the save failed");
  }
  FileSize(state, target);
}
BENCHMARK(BM_SaveLargestModel)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv
