// The settings file: what another writer (the user adding the fire kernel's folder by hand, a
// second copy of the program) puts into the file while the program runs is kept when the program
// writes it; the program's own changes are written over the file's; a program that changed
// nothing leaves the file as it is. And File > Exit keeps a section the user added meanwhile.
#include "app/settings_file.h"

#include <fstream>

#include <wx/wfstream.h>

#include "platform/resources/command_ids.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"
#include "tests/ui/shell_fixture.h"

namespace galv::test {
namespace {

// An entry of the file as another reader of the format sees it; "<none>" when it has none.
std::string SettingsEntry(const std::filesystem::path& file, const std::string& key) {
  wxFileInputStream in(wxString::FromUTF8(file.string()));
  if (!in.IsOk()) return "<no file>";
  wxFileConfig config(in);
  config.SetExpandEnvVars(false);
  wxString value;
  return config.Read(wxString::FromUTF8(key), &value) ? value.utf8_string() : "<none>";
}

void WriteSettingsText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

class SettingsFileTest : public ::testing::Test {
 protected:
  TempDir dir_;
  std::filesystem::path file_ = dir_ / "settings.conf";
};

// Mended fault: the program wrote back only what it had loaded, and a section the user added
// while it ran was lost.
TEST_F(SettingsFileTest, WhatOthersWroteMeanwhileIsKeptAndTheProgramsChangesWin) {
  WriteSettingsText(file_, "[Bars]\nLayout=old\n[Keep]\nA=1\nB=2\n[Recent]\nfile1=/old.gmd\n");
  SettingsFile settings("Galvwin", file_);
  // Another writer changes the file while the program runs.
  WriteSettingsText(
      file_,
      "[Bars]\nLayout=theirs\n[Keep]\nA=10\n[Recent]\nfile1=/theirs.gmd\nfile2=/x.gmd\n"
      "[Fire]\nKernelFolder=/opt/fire kernel\n");
  settings.Write("/Bars/Layout", "ours");
  settings.DeleteGroup("/Recent");
  settings.Write("/Recent/file1", "/mine.gmd");
  ASSERT_TRUE(settings.Flush());
  const struct {
    const char* key;
    const char* value;
  } cases[] = {
      {"/Bars/Layout", "ours"},                    // the program wrote it
      {"/Keep/A", "10"},                           // left alone by the program: the file's
      {"/Keep/B", "<none>"},                       // removed by the other writer
      {"/Fire/KernelFolder", "/opt/fire kernel"},  // added by the other writer
      {"/Recent/file1", "/mine.gmd"},              // a group the program wrote anew whole
      {"/Recent/file2", "<none>"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SettingsEntry(file_, c.key), c.value) << c.key;
    wxString held;
    EXPECT_EQ(settings.Read(c.key, &held) ? held.utf8_string() : "<none>", c.value) << c.key;
  }
  // What the program wrote once is the file's again after the write: a later change of the
  // other writer stands at the next.
  WriteSettingsText(file_, ReadBytes(file_) + "[Other]\nC=3\n");
  std::string text = ReadBytes(file_);
  text.replace(text.find("Layout=ours"), 11, "Layout=theirs again");
  WriteSettingsText(file_, text);
  settings.Write("/Keep/A", "11");
  ASSERT_TRUE(settings.Flush());
  EXPECT_EQ(SettingsEntry(file_, "/Bars/Layout"), "theirs again");
  EXPECT_EQ(SettingsEntry(file_, "/Keep/A"), "11");
  EXPECT_EQ(SettingsEntry(file_, "/Other/C"), "3");
}

TEST_F(SettingsFileTest, AProgramThatChangedNothingLeavesTheFileAsItIs) {
  WriteSettingsText(file_, "[Bars]\nLayout=old\n");
  {
    SettingsFile settings("Galvwin", file_);
    wxString layout;
    EXPECT_TRUE(settings.Read("/Bars/Layout", &layout));
    WriteSettingsText(file_,
                      "; the user's note\n[Bars]\nLayout=theirs\n[Fire]\nKernelFolder=/opt/k\n");
    EXPECT_TRUE(settings.Flush());
  }
  EXPECT_EQ(ReadBytes(file_),
            "; the user's note\n[Bars]\nLayout=theirs\n[Fire]\nKernelFolder=/opt/k\n");
}

TEST_F(SettingsFileTest, ChangesLeftUnwrittenAreMergedWhenTheSettingsEnd) {
  {
    // No file at the start; the user makes one meanwhile.
    SettingsFile settings("Galvwin", file_);
    settings.Write("/Recent File List/file1", "/mine.gmd");
    WriteSettingsText(file_, "[Fire]\nKernelFolder=/opt/fire-kernel\n");
  }
  EXPECT_EQ(SettingsEntry(file_, "/Fire/KernelFolder"), "/opt/fire-kernel");
  EXPECT_EQ(SettingsEntry(file_, "/Recent File List/file1"), "/mine.gmd");
}

using SettingsExitTest = ShellTest;

// Mended fault: a section the user added to the settings file while the program ran (as the
// README tells them to, for the fire kernel's folder) was gone once the program had exited.
TEST_F(SettingsExitTest, ASectionTheUserAddsWhileTheProgramRunsOutlivesFileExit) {
  const std::filesystem::path model = ModelFile("mine.gmd");
  Start({model.string()});
  const std::filesystem::path settings = dir_ / "config" / "GalvPC 2003 SR.conf";
  ASSERT_TRUE(std::filesystem::exists(settings));
  std::ofstream(settings, std::ios::app) << "\n[Fire]\nKernelFolder=/opt/fire-kernel\n";
  Command(ID_APP_EXIT);
  EXPECT_EQ(App().GetMainFrame(), nullptr);
  Stop();
  EXPECT_EQ(SettingsEntry(settings, "/Fire/KernelFolder"), "/opt/fire-kernel")
      << ReadBytes(settings);
  // The program's own settings are written too.
  EXPECT_EQ(SettingsEntry(settings, "/Recent File List/file1"), model.string())
      << ReadBytes(settings);
  // The next start reads the kernel's folder.
  Start();
  wxString folder;
  EXPECT_TRUE(App().GetConfig()->Read("/Fire/KernelFolder", &folder));
  EXPECT_EQ(folder, "/opt/fire-kernel");
}

}  // namespace
}  // namespace galv::test
