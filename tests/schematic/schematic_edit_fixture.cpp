/*
 * Adds a small square of junctions and two branches to the base fixture's model, then opens a view
 * and attaches the recording window to its editor. Gestures enter in plan coordinates and reach
 * the editor as client points, while the query helpers read results back from the database as
 * text.
 */
#include "tests/schematic/schematic_edit_fixture.h"

#include "document/settings_names.h"
#include "modeldb/modeldb_strings.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "tests/support/sql_query.h"

namespace galv::test {

void SchematicEditTest::SetUp() {
  SchematicViewTest::SetUp();
  model_->AddJunction(21, 1000, 0, -100);
  model_->AddJunction(22, 2000, 0, -100);
  model_->AddJunction(23, 2000, 1000, -100);
  model_->AddJunction(24, 1000, 1000, -100);
  b2122_ = model_->AddBranch(21, 22);
  b2223_ = model_->AddBranch(22, 23);
  model_->SetCell(b2122_, "Auto Length", LoadResString(IDS_CHOICE_OFF));
  // Dragging junction 23 to (1500, 1300) therefore gives this branch length sqrt(500² + 1300²),
  // stored as 1392.8.
  model_->SetCell(b2223_, "Auto Length", LoadResString(IDS_CHOICE_ON));
  // New junctions take the least free number: 6. Stored first, so that no edit adds it.
  Doc().SetMiscInt(settings::kUseLeastJunctionNumber, 1, true);
  // Building the model must not count as edits, because tests compare the undo count with absolute
  // numbers such as 0 and 1.
  Doc().GetUndoRedo()->Clear();
  OpenView();
  Editor().SetWindow(&edit_);
}

void SchematicEditTest::Pointer(PointerAction action, double x, double y, ModifierKeys keys) {
  Editor().OnPointer(PointerEvent{action, At(x, y), keys});
}

std::string SchematicEditTest::Query(const std::string& sql) {
  return QueryText(*Doc().GetDatabase(), sql);
}

std::string SchematicEditTest::Place(int junction) {
  // Coordinates come back as real numbers, so junction 23 starts as "2000.0/1000.0/-100.0".
  const std::string text = Query(
      "SELECT [X Coord] || '/' || [Y Coord] || '/' || [Z Coord] FROM JunctionData WHERE "
      "[Junction Number] = " +
      FormatInt(junction));
  return text.empty() ? "(none)" : text;
}

std::string SchematicEditTest::Ends(std::int32_t branch) {
  const std::string text =
      Query("SELECT [From] || '-' || [To] FROM BranchData WHERE BranchID = " + FormatInt(branch));
  return text.empty() ? "(none)" : text;
}

std::string SchematicEditTest::Field(std::int32_t branch, const std::string& column) {
  // The brackets allow column names with spaces, such as Pressure Drop.
  return Query("SELECT [" + column + "] FROM BranchData WHERE BranchID = " + FormatInt(branch));
}

int SchematicEditTest::BranchCount() {
  return static_cast<int>(Atol(Query("SELECT COUNT(*) FROM BranchData")));
}

}  // namespace galv::test
