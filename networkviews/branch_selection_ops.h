#pragma once
// What the drawing views (the schematic and the three-dimensional view) do alike with a set of
// branches the user picked: show them in the confirmation list, and apply a template chosen
// from the model's templates to them.
//
// Cases: tests/schematic/schematic_edit_items_test.cpp, tests/view3d/view3d_view_commands_test.cpp.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "networkviews/network_records.h"

namespace galv {

class ModelDocument;

// The model setting ([MiscData]) that shows the notice before a template is applied.
inline constexpr const char* kTemplateNoticeSetting = "ShowTemplateWarning";

// The confirmation list (IDD_BRANCH_LIST): one row per branch with a record (number, From, To
// and its group's name, "None" without one). True when the user confirmed it; false, without
// showing it, for fewer rows than `fewest` (the schematic lists its selected branches and asks
// for two, the three-dimensional view one).
bool ConfirmBranchList(ModelDocument& doc, const BranchRecordMap& branches,
                       const std::vector<std::int32_t>& ids, std::size_t fewest = 1);

// A template the user chooses applied to the branches: the notice first (unless the user turned
// it off under the setting named, which every answer to the notice stores: 1 to show it again, 0
// when "do not show again" was ticked), several branches confirmed by the view's own `confirm`.
// True when applied.
bool ApplyChosenTemplate(ModelDocument& doc, const std::vector<std::int32_t>& ids,
                         const char* noticeSetting, const std::function<bool()>& confirm);

}  // namespace galv
