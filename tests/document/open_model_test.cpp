// File Open: the dispatch on the file's ending, the importers' hooks, the refusals of files that
// are no sound model (each shown, the file untouched, nothing left behind), and the model folder,
// path and undo history of an opened model.
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/document_strings.h"
#include "document/model_file/model_file_strings.h"
#include "document/model_file/model_importers.h"
#include "document/select_units_dialog_data.h"
#include "document/model_file/working_copy.h"
#include "modeldb/model_info_set.h"
#include "platform/resources/resource_strings.h"
#include "tests/document/document_test_support.h"
#include "tests/support/file_faults.h"
#include "tests/support/file_open_refusals.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

// An importer registered for the test's lifetime that records its calls and makes a model with
// the units it is told (none: it makes no model and fails).
class RecordingImporter {
 public:
  RecordingImporter(ModelImportKind kind, std::optional<int> units, bool answer = true)
      : kind_(kind) {
    previous_ = RegisterModelImporter(
        kind, [this, units, answer](CGalvwinDoc& doc, const std::filesystem::path& path,
                                    bool option, const NewModelRoad& newModel) {
          calls.push_back({path, option});
          if (!units || !newModel(*units)) return false;
          doc.MarkImported();
          return answer;
        });
  }
  ~RecordingImporter() { RegisterModelImporter(kind_, previous_); }

  struct Call {
    std::filesystem::path path;
    bool option;
  };
  std::vector<Call> calls;

 private:
  ModelImportKind kind_;
  ModelImporter previous_;
};

class OpenModelTest : public DocumentTest {
 protected:
  // Writes text into a file of the test's folder.
  std::filesystem::path TextFile(const std::string& name, const std::string& text) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // Changes the model file with SQL, as another program might have left it.
  void Rewrite(const std::filesystem::path& file, const std::string& sql) {
    CDaoDatabase db;
    db.Open(file, true);
    db.Execute(sql);
    db.Close();
  }
  // A refusal: one message with this id naming the file, which is as it was; the document holds
  // no database and no working copy is left.
  void ExpectRefused(CGalvwinDoc& doc, const std::filesystem::path& file, unsigned id,
                     const std::string& before) {
    EXPECT_EQ(host_.MessageIds(), std::vector<unsigned>{id});
    if (!host_.messages.empty() && id != IDS_FILE_TYPE_UNKNOWN && id != IDS_FILE_OPEN_FAILED) {
      EXPECT_NE(host_.messages[0].text.find(file.string()), std::string::npos)
          << host_.messages[0].text;
    }
    if (std::filesystem::is_regular_file(file)) {
      EXPECT_EQ(ReadBytes(file), before);
    }
    EXPECT_EQ(doc.GetDatabase(), nullptr);
    EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
    EXPECT_EQ(WorkingFolders(), 0u);
    EXPECT_TRUE(doc.GetPathName().empty());
  }
};

TEST_F(OpenModelTest, TheLastFourCharactersDecideWhichRoadAFileTakes) {
  RecordingImporter text(ModelImportKind::kTextModel, 0);
  RecordingImporter dxf(ModelImportKind::kDxfDrawing, 0);
  const struct {
    const char* name;
    int road;  // 0 refused (message 863), 1 model file, 2 text importer, 3 DXF importer
    bool option;
  } cases[] = {
      {"model.gmd", 1, false}, {"MODEL.GMD", 0, false}, {"old.glw", 2, false},
      {"OLD.GLW", 2, false},   {"site.okv", 2, true},   {"SITE.OKV", 0, false},
      {"mine.dxf", 3, true},   {"MINE.DXF", 0, false},  {"notes.txt", 0, false},
      {"gmd", 0, false},       {"a.Gmd", 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::filesystem::path path = dir_ / c.name;
    if (c.road == 1 && path != model_) std::filesystem::copy_file(model_, path);
    text.calls.clear();
    dxf.calls.clear();
    ForgetHostRecords();
    CGalvwinDoc doc;
    EXPECT_EQ(doc.OnOpenDocument(path), c.road != 0);
    EXPECT_EQ(host_.MessageIds(),
              c.road == 0 ? std::vector<unsigned>{IDS_FILE_TYPE_UNKNOWN} : std::vector<unsigned>{});
    ASSERT_EQ(text.calls.size(), c.road == 2 ? 1u : 0u);
    ASSERT_EQ(dxf.calls.size(), c.road == 3 ? 1u : 0u);
    for (const auto* calls : {&text.calls, &dxf.calls})
      for (const RecordingImporter::Call& call : *calls) {
        EXPECT_EQ(call.path, path);
        EXPECT_EQ(call.option, c.option);
      }
    EXPECT_EQ(doc.GetDatabase() != nullptr, c.road != 0);
  }
}

TEST_F(OpenModelTest, AnImporterMakesItsModelWithTheUnitsOfItsFileAndNoQuestion) {
  RecordingImporter text(ModelImportKind::kTextModel, 1);
  CGalvwinDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(dir_ / "metric.glw"));
  EXPECT_EQ(doc.GetUnits(), 1);
  EXPECT_DOUBLE_EQ(doc.GetAvgAirDensity(), 1.2);
  EXPECT_TRUE(doc.IsImported());
  EXPECT_TRUE(host_.dialogsShown.empty());
  // An imported model is untitled: the first save asks where.
  EXPECT_TRUE(doc.GetPathName().empty());
  // Its in-atmosphere flags are derived when it is first opened.
  int derived = 0;
  EXPECT_FALSE(doc.GetMiscInt("SetInAtmosphere", derived, false));
}

TEST_F(OpenModelTest, ADrawingOpenedAsANewModelAsksForTheUnits) {
  RecordingImporter dxf(ModelImportKind::kDxfDrawing, CGalvwinDoc::kAskForUnits);
  host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [](SelectUnitsDialogData& d) {
    d.units = 1;
    return static_cast<int>(IDOK);
  });
  CGalvwinDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument(dir_ / "mine.dxf"));
  EXPECT_EQ(doc.GetUnits(), 1);
  EXPECT_EQ(host_.UnusedDialogs(), 0u);
}

TEST_F(OpenModelTest, AFailedImportLeavesNoWorkingCopy) {
  RecordingImporter text(ModelImportKind::kTextModel, 0, false);
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(dir_ / "broken.glw"));
  EXPECT_EQ(doc.GetDatabase(), nullptr);
  EXPECT_TRUE(doc.GetWorkingCopyPath().empty());
  EXPECT_EQ(WorkingFolders(), 0u);
}

TEST_F(OpenModelTest, AKindWithoutAnImporterSaysSoAndOpensNothing) {
  for (const char* name : {"old.glw", "site.okv", "mine.dxf"}) {
    SCOPED_TRACE(name);
    ForgetHostRecords();
    const std::filesystem::path path = TextFile(name, "0\nSECTION\n");
    const std::string before = ReadBytes(path);
    CGalvwinDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(path));
    ExpectRefused(doc, path, IDS_IMPORTER_NOT_AVAILABLE, before);
  }
}

TEST_F(OpenModelTest, AFileThatCannotBeOpenedForWritingIsRefusedWithTheSystemsReason) {
  const std::filesystem::path missing = dir_ / "missing.gmd";
  const std::filesystem::path folder = dir_ / "folder.gmd";
  std::filesystem::create_directory(folder);
  const struct {
    std::filesystem::path path;
    const char* reason;
  } cases[] = {{missing, "No such file or directory"}, {folder, "Is a directory"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    ForgetHostRecords();
    CGalvwinDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(c.path));
    ExpectRefused(doc, c.path, IDS_FILE_OPEN_FAILED, "");
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_EQ(host_.messages[0].text, LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + c.reason);
  }
}

TEST_F(OpenModelTest, AReadOnlyModelFileIsRefusedAndLeftAsItIs) {
  const std::string before = ReadBytes(model_);
  ReadOnlyPath readOnly(model_);
  if (!readOnly.Active()) GTEST_SKIP() << "the file cannot be made read-only here";
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(model_));
  ExpectRefused(doc, model_, IDS_FILE_OPEN_FAILED, before);
  ASSERT_EQ(host_.messages.size(), 1u);
  EXPECT_NE(host_.messages[0].text.find('\n'), std::string::npos);
}

TEST_F(OpenModelTest, FilesThatAreNoSoundModelAreRefusedAndLeftAsTheyWere) {
  const std::string modelBytes = ReadBytes(model_);
  // Half of a model: its first pages only.
  const std::filesystem::path truncated = TextFile("truncated.gmd", modelBytes.substr(0, 8192));
  // A model whose pages were overwritten in the middle.
  std::string scribbled = modelBytes;
  for (size_t i = 12288; i < 20480 && i < scribbled.size(); ++i) scribbled[i] = '\x5a';
  const std::filesystem::path damaged = TextFile("damaged.gmd", scribbled);
  // A database that is not a model, and models lacking a table or a column the upgrade does not
  // give back.
  const std::filesystem::path other = dir_ / "other.gmd";
  {
    CDaoDatabase db;
    db.Create(other);
    db.Execute("CREATE TABLE Customers (Name TEXT)");
  }
  const std::filesystem::path noLabels = dir_ / "nolabels.gmd";
  std::filesystem::copy_file(model_, noLabels);
  Rewrite(noLabels, "DROP TABLE LabelData");
  const std::filesystem::path noDescription = dir_ / "nodescription.gmd";
  std::filesystem::copy_file(model_, noDescription);
  Rewrite(noDescription, "ALTER TABLE BranchData DROP COLUMN Description");
  // A branch end beyond 32 bits: it used to be read as 1, silently.
  const std::filesystem::path hugeEnd = dir_ / "hugeend.gmd";
  std::filesystem::copy_file(model_, hugeEnd);
  Rewrite(hugeEnd, "INSERT INTO BranchData ([From], [To]) VALUES (1099511627777, 2)");
  const struct {
    std::filesystem::path path;
    unsigned id;
    const char* detail;
  } cases[] = {
      {TextFile("notes.gmd", "this is not a model\n"), IDS_NOT_A_MODEL_FILE, ""},
      {TextFile("empty.gmd", ""), IDS_NOT_A_MODEL_FILE, ""},
      {other, IDS_NOT_A_MODEL_FILE, ""},
      {truncated, IDS_MODEL_FILE_DAMAGED, ""},
      {damaged, IDS_MODEL_FILE_DAMAGED, ""},
      {noLabels, IDS_MODEL_TABLE_MISSING, "[LabelData]"},
      {noDescription, IDS_MODEL_COLUMN_MISSING, "[BranchData].[Description]"},
      {hugeEnd, IDS_MODEL_FILE_DAMAGED, "[BranchData].[From]: Numeric field overflow."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    ForgetHostRecords();
    const std::string before = ReadBytes(c.path);
    CGalvwinDoc doc;
    EXPECT_FALSE(doc.OnOpenDocument(c.path));
    ExpectRefused(doc, c.path, c.id, before);
    ASSERT_EQ(host_.messages.size(), 1u);
    EXPECT_NE(host_.messages[0].text.find(c.detail), std::string::npos) << host_.messages[0].text;
    EXPECT_EQ(host_.messages[0].type & MB_ICONEXCLAMATION, MB_ICONEXCLAMATION);
  }
}

// Used to: a FIFO passed the access test (opened read-write) and the header check then blocked
// in a read for ever; a file of any size was taken for a model.
TEST_F(OpenModelTest, AFifoUsedToBlockTheOpenForEverAndAnyFileSizeWasTried) {
  CGalvwinDoc doc;
  ExpectEachRefusedWithItsReason(
      UnusualFiles(dir_.path(), ".gmd", kMaxDatabaseFileBytes), host_,
      [&](const std::filesystem::path& path) { return doc.OnOpenDocument(path); },
      [&] {
        EXPECT_EQ(doc.GetDatabase(), nullptr);
        EXPECT_EQ(WorkingFolders(), 0u);
        EXPECT_TRUE(doc.GetPathName().empty());
      });
}

// Used to: the engine's description of the damage named the temporary working copy, a file the
// user never chose.
TEST_F(OpenModelTest, ADamagedModelsMessageUsedToNameTheWorkingCopy) {
  const std::string modelBytes = ReadBytes(model_);
  const std::filesystem::path truncated = TextFile("truncated.gmd", modelBytes.substr(0, 8192));
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(truncated));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_MODEL_FILE_DAMAGED});
  const std::string& text = host_.messages[0].text;
  EXPECT_EQ(text.find("~GP"), std::string::npos) << text;
  EXPECT_EQ(text.find(temporary_.path().string()), std::string::npos) << text;
  // The file chosen is named in the text and in the engine's description after it.
  const std::size_t first = text.find(truncated.string());
  ASSERT_NE(first, std::string::npos) << text;
  EXPECT_NE(text.find(truncated.string(), first + 1), std::string::npos) << text;
}

TEST_F(OpenModelTest, AnOpenedModelHasItsPathFolderAndAnEmptyUndoHistory) {
  CGalvwinDoc doc;
  ASSERT_TRUE(OpenModel(doc, model_));
  EXPECT_EQ(doc.GetPathName(), model_);
  EXPECT_EQ(doc.GetTitle(), "model.gmd");
  EXPECT_EQ(doc.m_modelFolder, model_.parent_path());
  EXPECT_EQ(frame_.modelFolder, model_.parent_path());
  ASSERT_NE(doc.GetUndoRedo(), nullptr);
  EXPECT_EQ(doc.GetUndoRedo()->GetUndoCount(), 0);
  EXPECT_EQ(doc.GetUndoRedo()->GetRedoCount(), 0);
  EXPECT_FALSE(doc.IsModified());
  EXPECT_TRUE(host_.messages.empty());
  EXPECT_EQ(host_.statusTexts,
            (std::vector<std::string>{"Validating database.", "Database validation complete."}));
  EXPECT_EQ(WorkingFolders(), 1u);
  EXPECT_EQ(doc.GetDatabase()->GetTransactionDepth(), 0);
}

// Used to: the message of a model whose pages were overwritten gave the engine's complaint after
// the file's name ("*** in database main *** Page 5: btreeInitPage() returns error code 11").
TEST_F(OpenModelTest, ADamagedModelsMessageNamesTheFileAndNoPageNumbers) {
  std::string scribbled = ReadBytes(model_);
  for (size_t i = 12288; i < 20480 && i < scribbled.size(); ++i) scribbled[i] = '\x5a';
  const std::filesystem::path damaged = TextFile("damaged.gmd", scribbled);
  CGalvwinDoc doc;
  EXPECT_FALSE(doc.OnOpenDocument(damaged));
  ASSERT_EQ(host_.MessageIds(), std::vector<unsigned>{IDS_MODEL_FILE_DAMAGED});
  const std::string& text = host_.messages[0].text;
  EXPECT_NE(text.find(damaged.string()), std::string::npos) << text;
  EXPECT_FALSE(std::regex_search(text, std::regex("(Page|page|Tree|tree) [0-9]"))) << text;
  EXPECT_EQ(text.find("***"), std::string::npos) << text;
}

}  // namespace
}  // namespace galv::test
