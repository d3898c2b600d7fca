// File Open of a file the program imports (a model text file, a DXF drawing) while the temporary
// folder, where the import's new model is made, has no room: a file-size limit on the process
// stands for the full disk. One message says that the file was not imported and why, and the
// document is left without a model.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "document/model_file/model_importers.h"
#include "document/select_units_dialog_data.h"
#include "importers/dxf_import.h"
#include "importers/text_import.h"
#include "platform/resources/resource_strings.h"
#include "tests/importers/dxf_drawing_builder.h"
#include "tests/importers/text_model_builder.h"
#include "tests/importers/text_model_dump.h"
#include "tests/support/file_faults.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

// A model text file of many branches: its rows take far more room than a new, empty model.
std::string LargeTextModel() {
  TextModelFileText file;
  file.branches.clear();
  for (int i = 1; i <= 2000; ++i) file.branches.push_back(BranchRecord1016(i, i + 1));
  return file.Text();
}

struct FullFolderCase {
  const char* name;
  const char* file;         // its name; the kind it is imported as
  std::string (*bytes)();   // what it holds
  rlim_t limit;             // the largest file the process may write
  const char* notImported;  // how the message begins
};

const FullFolderCase kCases[] = {
    // No room for the new model itself.
    {"TextModelBeforeItsModelIsMade", "mine.glw", [] { return TextModelFixture("v1016.glw"); },
     100000, "The model text file "},
    // Room for the new model, none for the rows the file gives it.
    {"TextModelWhileItsRowsAreWritten", "large.glw", LargeTextModel, 300000,
     "The model text file "},
    {"DrawingBeforeItsModelIsMade", "drawing.dxf",
     [] {
       return DxfDrawingBuilder().Line("Mine", {0, 0, 0}, {100, 0, 0}).Bytes();
     },
     100000, "The drawing was not imported"},
};

class ImportIntoFullFolderTest : public ::testing::TestWithParam<FullFolderCase> {
 protected:
  void SetUp() override {
    text_ = RegisterModelImporter(ModelImportKind::kTextModel, {});
    dxf_ = RegisterModelImporter(ModelImportKind::kDxfDrawing, {});
    RegisterTextModelImporter();
    RegisterDxfImporter();
  }
  void TearDown() override {
    RegisterModelImporter(ModelImportKind::kTextModel, text_);
    RegisterModelImporter(ModelImportKind::kDxfDrawing, dxf_);
  }

  TempDir dir_;
  ScriptedHost host_;
  ModelImporter text_;
  ModelImporter dxf_;
};

// Used to: the import said only "The database engine reported an error: disk I/O error.",
// neither that the file was not imported nor why.
TEST_P(ImportIntoFullFolderTest, OneMessageSaysTheFileWasNotImportedAndWhy) {
  const FullFolderCase& c = GetParam();
  const std::filesystem::path path = dir_ / c.file;
  std::ofstream(path, std::ios::binary) << c.bytes();
  // A drawing's new model asks for its units.
  host_.ExpectDialog<SelectUnitsDialogData>(IDD_SELECT_UNITS, [](SelectUnitsDialogData& d) {
    d.units = 1;
    return static_cast<int>(IDOK);
  });
  CGalvwinDoc doc;
  bool imported = true;
  {
    FileSizeLimit full(c.limit);
    imported = doc.OnOpenDocument(path);
  }
  EXPECT_FALSE(imported);
  ASSERT_EQ(host_.messages.size(), 1u);
  const std::string& text = host_.messages[0].text;
  EXPECT_EQ(text.rfind(c.notImported, 0), 0u) << text;
  EXPECT_NE(text.find("not imported"), std::string::npos) << text;
  EXPECT_NE(text.find(std::filesystem::temp_directory_path().string()), std::string::npos) << text;
  EXPECT_NE(text.find("may write no file larger than " + std::to_string(c.limit) + " bytes"),
            std::string::npos)
      << text;
  EXPECT_TRUE(doc.GetDatabase() == nullptr || !doc.GetDatabase()->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(EachImport, ImportIntoFullFolderTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FullFolderCase>& info) {
                           return info.param.name;
                         });

}  // namespace
}  // namespace galv::test
