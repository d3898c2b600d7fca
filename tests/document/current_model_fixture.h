#pragma once
// A model as File New writes it, filled by plain SQL before File Open opens it (so that the
// document's recordsets see the rows from the start), with a recording view, for the tests of
// the document's commands.
//     void SetUp() override {
//       CurrentModelTest::SetUp();
//       FileSql("INSERT INTO BranchData ...");
//       Open();
//     }
#include <memory>
#include <string>

#include "document/galvwin_doc.h"
#include "platform/text/number_text.h"
#include "tests/document/document_test_support.h"

namespace galv::test {

class CurrentModelTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    file_ = std::make_unique<CDaoDatabase>();
    file_->Open(model_);
  }

  // SQL on the model file before it is opened.
  void FileSql(const std::string& sql) { file_->Execute(sql); }
  // File Open of the filled file; the host forgets what the open road showed.
  void Open() {
    file_->Close();
    file_.reset();
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
    ForgetHostRecords();
    // The open road's repairs of the hand-filled file (junction counts) are not what the tests
    // look at.
    doc_.SetModifiedFlag(false);
  }

  // SQL on the open model's working copy.
  void Sql(const std::string& sql) { doc_.GetDatabase()->Execute(sql); }
  std::string Scalar(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }
  double Number(const std::string& sql) { return Atof(Scalar(sql)); }

  CGalvwinDoc doc_;
  RecordingView view_;

 private:
  std::unique_ptr<CDaoDatabase> file_;
};

}  // namespace galv::test
