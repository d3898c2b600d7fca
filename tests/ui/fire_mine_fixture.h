#pragma once
// The window tests of the fire feature: the model of a real mine with three local fans
// (tests/data/mine-networks/C_data_mine), or another model, in a folder of its own, opened by
// File Open in a program whose settings name the folder of the stand-in kernel
// (tests/fire_kernel) as the fire kernel's, as a user who keeps the kernel apart points the
// program there.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include <gtest/gtest.h>
#include <wx/config.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>

#include "dialogs/fire_record_forms.h"
#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "fire/fire_run_strings.h"
#include "platform/resources/command_ids.h"
#include "tests/support/sql_query.h"
#include "tests/support/standin_kernel.h"
#include "tests/ui/shell_fixture.h"
#include "tests/views_support/mine_test_model.h"
#include "windowkit/wx_ids.h"

namespace galv::test {

template <class Base>
class FireMineTest : public Base {
 protected:
  CGalvwinDoc* OpenMine() {
    return OpenModel("mine.gmd", [](const std::filesystem::path& path) {
      MineTestModel mine("C_data_mine");
      EXPECT_TRUE(mine.doc().OnSaveDocument(path));
    });
  }
  // A model file written by make into a folder of its own (modelFolder_) under that name, opened
  // by File Open in the program whose settings name the stand-in kernel's folder.
  CGalvwinDoc* OpenModel(const char* name,
                         const std::function<void(const std::filesystem::path&)>& make) {
    modelFolder_ = this->dir_ / "mine model";
    std::filesystem::create_directories(modelFolder_);
    const std::filesystem::path path = modelFolder_ / name;
    make(path);
    this->Start();
    wxConfigBase* config = this->App().GetConfig();
    if (config == nullptr) return nullptr;
    config->Write("/Fire/KernelFolder", wxString::FromUTF8(kernelFolder_.string()));
    this->files_.openAnswers.push_back(path);
    this->Command(ID_FILE_OPEN);
    return dynamic_cast<CGalvwinDoc*>(this->OnlyDocument());
  }

  // The longest branch of the mine, with a fire source placed through its dialog.
  std::int32_t PlaceFireSource(CGalvwinDoc& doc) {
    const auto branch = static_cast<std::int32_t>(std::stol(QueryText(
        *doc.GetDatabase(), "SELECT BranchID FROM BranchData ORDER BY Length DESC LIMIT 1")));
    this->HandleNextDialog(
        [](wxDialog& dialog) {
          for (const auto& [id, text] :
               {std::pair<unsigned, const char*>{fire_record_ids::kHeatProduction, "2500"},
                {fire_record_ids::kDescription, "belt fire"}})
            if (auto* edit = dynamic_cast<wxTextCtrl*>(dialog.FindWindow(WxId(id))))
              edit->SetValue(text);
          PressButton(dialog, wxID_OK);
        },
        "");
    EXPECT_GT(doc.Fire().AddSRContaminant(branch), 0);
    return branch;
  }

  // The mine opened (mine_), a fire source placed on its longest branch and a fire run against
  // the stand-in kernel to its end: the burning branch, or 0 after failing the test.
  std::int32_t RunFireOnMine() {
    const std::int32_t branch = RunFireOnMineIn("full");
    if (branch != 0 && this->shownDialogs.back().message != kFireComplete) {
      ADD_FAILURE() << "the fire run did not complete";
      return 0;
    }
    return branch;
  }
  // The same with a kernel that states after its third step that it left the steps from the
  // hour 2.00 out: the results end at step 4 (120 MIN) of the 10 the deck asks for.
  std::int32_t RunFireOnMineStoppingEarly() {
    const std::int32_t branch = RunFireOnMineIn("quasi");
    if (branch != 0 &&
        this->shownDialogs.back().message.rfind("Sorva execution stopped early", 0) != 0) {
      ADD_FAILURE() << "the fire run did not stop early: " << this->shownDialogs.back().message;
      return 0;
    }
    return branch;
  }

  CGalvwinDoc* mine_ = nullptr;
  std::filesystem::path modelFolder_;
  std::filesystem::path kernelFolder_ = MakeStandinKernelFolder(this->dir_ / "fire kernel");

 private:
  // The run with the stand-in in that mode, its last message answered: the burning branch, or 0
  // after failing the test when the run said nothing.
  std::int32_t RunFireOnMineIn(const char* mode) {
    mine_ = OpenMine();
    if (mine_ == nullptr) {
      ADD_FAILURE() << "the mine did not open";
      return 0;
    }
    const std::int32_t branch = PlaceFireSource(*mine_);
    SetStandinKernelMode(modelFolder_, mode);
    this->AnswerNextDialog(wxID_OK);
    this->Command(ID_SORVA_RUN);
    if (this->shownDialogs.empty()) {
      ADD_FAILURE() << "the fire run said nothing";
      return 0;
    }
    return branch;
  }
};

}  // namespace galv::test
