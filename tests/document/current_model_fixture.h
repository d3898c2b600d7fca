#pragma once
// An open model of the current schema (every table, every later column) with a recording view,
// for the tests of the document's commands, and plain SQL to fill and read it.
#include <filesystem>
#include <string>

#include "document/galvwin_doc.h"
#include "platform/text/number_text.h"
#include "tests/document/document_test_support.h"

namespace galv::test {

class CurrentModelTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    std::filesystem::remove(model_);
    CreateCurrentModelFile(model_);
    ASSERT_TRUE(OpenModel(doc_, model_));
    doc_.AddView(&view_);
  }

  void Sql(const std::string& sql) { doc_.GetDatabase()->Execute(sql); }
  std::string Scalar(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }
  double Number(const std::string& sql) { return Atof(Scalar(sql)); }

  CGalvwinDoc doc_;
  RecordingView view_;
};

}  // namespace galv::test
