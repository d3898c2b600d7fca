// The database layer's speed on a model-sized table: adding 10,000 branch rows in one
// transaction, finding 10,000 rows by key in random order, and the scans around them.
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/scratch_folder.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"
#include "modeldb/column_names.h"

namespace galv {
namespace {

constexpr int kRows = 10000;

// A table shaped like the branch table's first schema: 22 columns, AutoNumber key.
void CreateBranchTable(CDaoDatabase& db) {
  CDaoTableDef def(&db);
  def.Create("BranchData");
  auto add = [&](const char* name, short type, const char* defaultValue, long attributes = 0) {
    bool required = attributes != 0 || type == dbLong || type == dbByte;
    def.CreateField(MakeFieldInfo(name, type, required, defaultValue, attributes));
  };
  add("BranchID", dbLong, "", dbAutoIncrField);
  add("Row", dbLong, "-1");
  add("From", dbLong, "0");
  add("To", dbLong, "0");
  add("Flag", dbLong, "0");
  add("Type", dbByte, "0");
  for (const char* name : {"Resistance", "Quantity", "Pressure Drop", "KFactor", "RPerL", "Length",
                           "Equivelent Length", "Area", "Perimeter"})
    add(name, dbDouble, "0.0");
  add("Parallel Factor", dbDouble, "1.0");
  add("Calculated Resistance", dbDouble, "0.0");
  for (const char* name : {"Surface State", column::kAutoLength, "Symbol", "Branch Code"})
    add(name, dbByte, "0");
  add("Description", dbText, "");
  def.Append();
}

class BranchSet : public CDaoRecordset {
 public:
  explicit BranchSet(CDaoDatabase* db) : CDaoRecordset(db) { m_strSort = "[Row],[BranchID]"; }
  std::string GetDefaultSQL() override { return "[BranchData]"; }
  void DoFieldExchange(CDaoFieldExchange* pFX) override {
    DFX_Long(pFX, "[BranchID]", m_BranchID);
    DFX_Long(pFX, "[Row]", m_Row);
    DFX_Long(pFX, "[From]", m_From);
    DFX_Long(pFX, "[To]", m_To);
    DFX_Long(pFX, "[Flag]", m_Flag);
    DFX_Byte(pFX, "[Type]", m_Type);
    const char* doubles[] = {
        "[Resistance]", "[Quantity]",        "[Pressure Drop]",        "[KFactor]",
        "[RPerL]",      "[Length]",          "[Equivelent Length]",    "[Area]",
        "[Perimeter]",  "[Parallel Factor]", "[Calculated Resistance]"};
    for (int i = 0; i < 11; ++i) DFX_Double(pFX, doubles[i], m_Doubles[i]);
    DFX_Byte(pFX, "[Surface State]", m_Bytes[0]);
    DFX_Byte(pFX, "[Auto Length]", m_Bytes[1]);
    DFX_Byte(pFX, "[Symbol]", m_Bytes[2]);
    DFX_Byte(pFX, "[Branch Code]", m_Bytes[3]);
    DFX_Text(pFX, "[Description]", m_Description, 255);
  }
  int32_t m_BranchID = 0, m_Row = 0, m_From = 0, m_To = 0, m_Flag = 0;
  unsigned char m_Type = 0;
  double m_Doubles[11] = {};
  unsigned char m_Bytes[4] = {};
  std::string m_Description;
};

void AddBranches(CDaoDatabase& db, BranchSet& set, int count) {
  db.BeginTrans();
  for (int i = 0; i < count; ++i) {
    set.AddNew();
    set.m_Row = i + 1;
    set.m_From = i + 1;
    set.m_To = i + 2;
    set.m_Doubles[0] = 0.001 * i;
    set.m_Description = "Airway " + FormatInt(i);
    set.Update();
  }
  db.CommitTrans();
}

// 10,000 rows added through a recordset inside one transaction.
void BM_AddRowsInOneTransaction(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    ScratchFolder folder;
    CDaoDatabase db;
    db.Create(folder.File("work.gmd"));
    CreateBranchTable(db);
    BranchSet set(&db);
    set.Open();
    state.ResumeTiming();
    AddBranches(db, set, kRows);
    benchmark::DoNotOptimize(set.GetRecordCount());
    state.PauseTiming();
    set.Close();
    db.Close();
    state.ResumeTiming();
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_AddRowsInOneTransaction)->Unit(benchmark::kMillisecond);

// A working copy with 10,000 branches, opened once for the finds.
struct LoadedModel {
  LoadedModel() {
    db.Create(folder.File("work.gmd"));
    CreateBranchTable(db);
    BranchSet adder(&db);
    adder.Open();
    AddBranches(db, adder, kRows);
    adder.Close();
    set.Open();
    keys.resize(kRows);
    for (int i = 0; i < kRows; ++i) keys[static_cast<size_t>(i)] = i + 1;
    std::shuffle(keys.begin(), keys.end(), std::mt19937(2024));
  }
  ScratchFolder folder;
  CDaoDatabase db;
  BranchSet set{&db};
  std::vector<int> keys;
};

// 10,000 finds by key in random order through criterion texts, as the model code writes them.
void BM_FindByKeyRandomOrder(benchmark::State& state) {
  LoadedModel model;
  for (auto _ : state) {
    long found = 0;
    for (int key : model.keys)
      found += model.set.FindFirst(StringPrintf("BranchID = %d", key)) ? 1 : 0;
    if (found != kRows) state.SkipWithError("a key was not found");
  }
  state.counters["finds"] = kRows;
}
BENCHMARK(BM_FindByKeyRandomOrder)->Unit(benchmark::kMillisecond);

// The same finds through the typed call, without a criterion text.
void BM_FindByKeyTyped(benchmark::State& state) {
  LoadedModel model;
  for (auto _ : state) {
    long found = 0;
    for (int key : model.keys) found += model.set.FindFirstEqual("BranchID", key) ? 1 : 0;
    if (found != kRows) state.SkipWithError("a key was not found");
  }
  state.counters["finds"] = kRows;
}
BENCHMARK(BM_FindByKeyTyped)->Unit(benchmark::kMillisecond);

// Finds on a column that is not the key: SQLite scans the table once per find.
void BM_FindByOtherColumn(benchmark::State& state) {
  LoadedModel model;
  size_t next = 0;
  for (auto _ : state) {
    int from = model.keys[next++ % model.keys.size()];
    benchmark::DoNotOptimize(model.set.FindFirst(StringPrintf("[From] = %d", from)));
  }
}
BENCHMARK(BM_FindByOtherColumn)->Unit(benchmark::kMicrosecond);

// A walk over every row in sort order, each row fetched into the members.
void BM_WalkAllRows(benchmark::State& state) {
  LoadedModel model;
  for (auto _ : state) {
    double sum = 0.0;
    for (model.set.MoveFirst(); !model.set.IsEOF(); model.set.MoveNext())
      sum += model.set.m_Doubles[0];
    benchmark::DoNotOptimize(sum);
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_WalkAllRows)->Unit(benchmark::kMillisecond);

// Edit/Update of one column on every row in one transaction (a renumbering).
void BM_EditEveryRow(benchmark::State& state) {
  LoadedModel model;
  int round = 0;
  for (auto _ : state) {
    ++round;
    model.db.BeginTrans();
    for (model.set.MoveFirst(); !model.set.IsEOF(); model.set.MoveNext()) {
      model.set.Edit();
      model.set.m_Flag = round;
      model.set.Update();
    }
    model.db.CommitTrans();
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_EditEveryRow)->Unit(benchmark::kMillisecond);

// Requery of 10,000 rows under the branch table's sort.
void BM_Requery(benchmark::State& state) {
  LoadedModel model;
  for (auto _ : state) model.set.Requery();
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_Requery)->Unit(benchmark::kMillisecond);

// Compaction of the 10,000-row working copy into a model file.
void BM_CompactWorkingCopy(benchmark::State& state) {
  LoadedModel model;
  for (auto _ : state) model.db.CompactInto(model.folder.File("saved.gmd"));
}
BENCHMARK(BM_CompactWorkingCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace galv
