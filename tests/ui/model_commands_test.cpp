// The model document's own menu commands given from the main frame: Unit Conversion asks, converts
// the open model and says so.
#include "document/galvwin_doc.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/dao.h"
#include "platform/resources/command_ids.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

class ModelCommandsTest : public ShellTest {
 protected:
  CGalvwinDoc* Open(const std::filesystem::path& path) {
    files_.openAnswers.push_back(path);
    Command(ID_FILE_OPEN);
    return App().GetDocuments().empty() ? nullptr
                                        : dynamic_cast<CGalvwinDoc*>(App().GetDocuments().back());
  }
};

TEST_F(ModelCommandsTest, UnitConversionAsksConvertsTheModelAndSaysSo) {
  // An imperial model with a branch of 328.084 ft.
  const std::filesystem::path model = ModelFile("mine.gmd");
  {
    CDaoDatabase db;
    db.Open(model);
    db.Execute("INSERT INTO BranchData (Row, [From], [To], Length) VALUES (1, 1, 2, 328.084)");
    db.Close();
  }
  Start();
  CGalvwinDoc* doc = Open(model);
  ASSERT_NE(doc, nullptr);
  const std::int32_t branch = 1;

  AnswerNextDialog(wxID_NO, "unit-conversion-question");
  Command(ID_UNIT_CONVERSION);
  ASSERT_EQ(shownDialogs.size(), 1u);
  EXPECT_NE(shownDialogs[0].message.find("other unit system"), std::string::npos);
  EXPECT_EQ(doc->GetUnits(), 0);

  AnswerNextDialog(wxID_YES);
  AnswerNextDialog(wxID_OK, "unit-conversion-done");
  Command(ID_UNIT_CONVERSION);
  ASSERT_EQ(shownDialogs.size(), 3u);
  EXPECT_NE(shownDialogs[2].message.find("converted"), std::string::npos);
  EXPECT_EQ(doc->GetUnits(), 1);
  double length = 0.0;
  ASSERT_TRUE(doc->GetBranchInputDataSet()->GetLength(branch, length));
  EXPECT_DOUBLE_EQ(length, 100.0);
  EXPECT_TRUE(doc->IsModified());
  EXPECT_EQ(doc->IsModifiedSinceSimulation(), 1);
}

}  // namespace
}  // namespace galv::test
