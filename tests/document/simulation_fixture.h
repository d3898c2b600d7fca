#pragma once
// An open metric model built through the document's tables, for the tests of the simulation
// command, its results, the junction pressures, the contaminants and the error list: junctions,
// branches of a given resistance, fans (with or without a curve) and fixed quantities, and an
// error-list window that records what it is given.
#include <initializer_list>
#include <string>
#include <vector>

#include "document/error_list_window.h"
#include "document/galvwin_doc.h"
#include "network/branch_record.h"
#include "network/fan_record.h"
#include "tests/document/document_test_support.h"

namespace galv::test {

class RecordingErrorList : public IErrorListWindow {
 public:
  RecordingErrorList() { previous_ = SetErrorListWindow(this); }
  ~RecordingErrorList() override { SetErrorListWindow(previous_); }
  void OpenErrorList(CGalvwinDoc&, const ErrorListContents& contents) override {
    opened.push_back(contents);
  }
  std::vector<ErrorListContents> opened;

 private:
  IErrorListWindow* previous_ = nullptr;
};

class SimulationTest : public DocumentTest {
 protected:
  void SetUp() override;

  // Runs SQL on the model file before it is opened (the model information, say).
  void BeforeOpening(const std::string& sql) { beforeOpening_.push_back(sql); }
  // Opens the model (SetUp does not): the file, then the document with a recording view.
  void Open();

  void Junctions(std::initializer_list<int> numbers);
  void OpenToAtmosphere(int junction);
  // A branch of the given resistance (type "resistance", no profile); answers its id.
  std::int32_t Branch(int from, int to, double resistance, double area = 0.0);
  // A running fan of a fixed pressure (kPa) on the branch, with its ends; answers its id.
  std::int32_t Fan(std::int32_t branch, double pressureKPa);
  // Gives the fan a curve of (quantity, pressure kPa, efficiency %) points.
  void Curve(std::int32_t fan, std::initializer_list<CFanCurvePoint> points);
  std::int32_t FixedQuantity(std::int32_t branch, double quantity);
  // The branch records a simulation run loads from the model as it stands (the first step of
  // the command's run, SimulationRun::LoadBranches, over the document's tables).
  std::vector<CBranch> LoadedBranches();

  std::string Text(const std::string& sql) { return QueryText(*doc_.GetDatabase(), sql); }
  double Number(const std::string& sql);
  long Count(const std::string& table);
  // A column of a table's row, e.g. Result("BranchResults", "Quantity", "BranchID", 3).
  double Result(const std::string& table, const std::string& column, const std::string& key,
                long id);

  CGalvwinDoc doc_;
  RecordingView view_;
  RecordingErrorList errorList_;

 private:
  std::vector<std::string> beforeOpening_;
};

}  // namespace galv::test
