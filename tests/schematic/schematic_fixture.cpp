/*
 * Builds the small mine network the schematic tests run on, opens views over it, and swaps the
 * document under test for a new or a saved and reloaded one. Views are constructed on a document
 * reference, so the swaps drop the view before the document.
 */
#include "tests/schematic/schematic_fixture.h"

#include <string>

#include "modeldb/junction_data_set.h"
#include "platform/text/number_text.h"
#include "document/model_tables.h"

namespace galv::test {

SchematicModel::SchematicModel() {
  // Branches 1-2 and 3-5 run straight along z, so in an X-Y projection each shrinks to a point: 3
  // and 5 share (200, 0).
  AddJunction(1, 0, 0, 0);
  AddJunction(2, 0, 0, -100);
  AddJunction(3, 200, 0, -100);
  AddJunction(4, 0, 300, -100);
  AddJunction(5, 200, 0, 0);
  shaft = AddBranch(1, 2);
  east = AddBranch(2, 3);
  north = AddBranch(2, 4);
  raise = AddBranch(3, 5);
}

void SchematicModel::AddJunction(int number, double x, double y, double z, int flags, int group) {
  doc().GetDatabase()->Execute(
      "INSERT INTO [JunctionData] ([Junction Number], [X Coord], [Y Coord], [Z Coord],"
      " [GroupID], [Junction Flag], [Row]) VALUES (" +
      FormatInt(number) + ", " + FormatRoundTrip(x) + ", " + FormatRoundTrip(y) + ", " +
      FormatRoundTrip(z) + ", " + FormatInt(group) + ", " + FormatInt(flags) + ", " +
      FormatInt(number) + ")");
  // The row went in through SQL, so the data set has to rescan to pick it up. A failed assertion
  // returns from this helper only; the caller carries on.
  CJunctionDataSet* set = doc().Tables().GetJunctionDataSet();
  ASSERT_NE(set, nullptr);
  set->Rescan();
}

std::unique_ptr<CSchematicView> OpenSchematicOn(ModelDocument& doc,
                                                RecordingSchematicWindow& window) {
  auto view = std::make_unique<CSchematicView>(doc);
  // Window and size come first, so the initial update runs with both in place.
  view->SetWindow(&window);
  view->OnClientResized(800, 600);
  view->OnInitialUpdate();
  return view;
}

CSchematicView& SchematicViewTest::OpenView() {
  view_ = OpenSchematicOn(Doc(), window_);
  return *view_;
}

std::string SchematicViewTest::Stored(const std::string& name) {
  std::string text;
  // The marker tells an absent entry from one stored empty.
  return Doc().GetMiscString(name, text, nullptr) ? text : "(missing)";
}

void SchematicViewTest::NewModel() {
  view_.reset();
  reopened_.reset();
  model_ = std::make_unique<SchematicModel>();
}

void SchematicViewTest::Reopen() {
  view_.reset();
  const std::filesystem::path path = saved_ / "reopened.gmd";
  // Saved before the reset, while the current document still exists.
  EXPECT_TRUE(Doc().OnSaveDocument(path));
  reopened_.reset();
  auto doc = std::make_unique<CGalvwinDoc>();
  EXPECT_TRUE(doc->OnOpenDocument(path));
  reopened_ = std::move(doc);
}

}  // namespace galv::test
