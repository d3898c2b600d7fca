#pragma once
// The schematic and the 3-D view held open on a document while it changes, as the program's
// windows hold them, and what tells whether they show what the model holds: their records beside
// both maps read whole, and the schematic's drawing beside that of a schematic opened now. Cases:
// tests/view3d/records_after_run_test.cpp, tests/view3d/views_through_a_replay_test.cpp.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "networkviews/network_records.h"
#include "schematic/schematic_view.h"
#include "tests/view3d/view3d_fixture.h"
#include "view3d/view3d_view.h"

namespace galv::test {

// Where a view's records differ from both maps read whole now; empty when they do not.
std::string DifferenceFromWholeRead(ModelDocument& doc, const BranchRecordMap& branches,
                                    const JunctionRecordMap& junctions);

// Where the schematic's drawing of the network differs from that of a schematic opened now:
// each branch drawn or not and between which points, each junction's point, and the network's
// extents. Empty when it does not.
std::string LayoutDifference(ModelDocument& doc, CSchematicView& held);

// Both views open on the document, as windows of the program open them.
class OpenViews {
 public:
  explicit OpenViews(CGalvwinDoc& doc)
      : doc_(doc),
        schematic_(OpenSchematicOn(doc, schematicWindow_)),
        visual_(OpenVisualOn(doc, visualWindow_)) {
    // Laid out, as its first paint lays it out.
    schematic_->Layout();
  }
  void ExpectAsReadWhole() {
    EXPECT_EQ(DifferenceFromWholeRead(doc_, schematic_->Branches(), schematic_->Junctions()), "")
        << "in the schematic";
    EXPECT_EQ(DifferenceFromWholeRead(doc_, visual_->Branches(), visual_->Junctions()), "")
        << "in the 3-D view";
    EXPECT_EQ(LayoutDifference(doc_, *schematic_), "") << "in the schematic's drawing";
  }
  CSchematicView& Schematic() { return *schematic_; }
  CVisualView& Visual() { return *visual_; }

 private:
  CGalvwinDoc& doc_;
  RecordingSchematicWindow schematicWindow_;
  RecordingVisualWindow visualWindow_;
  std::unique_ptr<CSchematicView> schematic_;
  std::unique_ptr<CVisualView> visual_;
};

}  // namespace galv::test
