#pragma once
// The window tests that start the program on a copy of the example model, as
// `scripts/run examples/hongshagang.gmd` starts it (its model form in front), and open its views
// from the View menu.
#include <filesystem>

#include "document/galvwin_doc.h"
#include "tests/ui/example_model_file.h"
#include "tests/ui/table_window_test.h"
#include "tests/ui/wx_test_support.h"
#include "windowkit/child_frame.h"

namespace galv::test {

class ExampleWindowTest : public TableWindowTest {
 protected:
  // The model's document.
  CGalvwinDoc* StartOnTheExample() {
    const std::filesystem::path file = dir_ / "hongshagang.gmd";
    std::filesystem::copy_file(ShippedExample(), file);
    Start({file.string()});
    return dynamic_cast<CGalvwinDoc*>(OnlyDocument());
  }
  CChildFrame* ActiveFrame() { return dynamic_cast<CChildFrame*>(Frame().GetActiveChild()); }
  // A view chosen from the View menu, its windows settled; its frame.
  CChildFrame* OpenView(unsigned command) {
    Command(command);
    Settle();
    return ActiveFrame();
  }
};

}  // namespace galv::test
