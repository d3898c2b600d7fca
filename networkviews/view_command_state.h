#pragma once
// The state of a drawing view's command as its update rule gives it: enabled, ticked where it
// has a tick, and a text of its own where the rule gives one (the undo and redo items).
#include <optional>
#include <string>

namespace galv {

struct ViewCommandState {
  bool enabled = true;
  std::optional<bool> checked;
  std::optional<std::string> text;
};

}  // namespace galv
