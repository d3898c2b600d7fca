// The settings file: what another writer (the user adding the fire kernel's folder by hand, a
// second copy of the program) puts into the file while the program runs is kept when the program
// writes it; the program's own changes are written over the file's; a program that changed
// nothing leaves the file as it is. And File > Exit keeps a section the user added meanwhile.
// A name that holds no settings file (a FIFO, a folder, a device, a huge file) is neither waited
// on nor written over; a link at the name stays a link, and the file it leads to is written.
#include "app/settings_file.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include <wx/wfstream.h>

#include "app/app_strings.h"
#include "platform/fs/file_strings.h"
#include "platform/resources/command_ids.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "tests/support/file_checks.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unusual_files.h"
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

// What is at a name, links not followed: "file", "link", "fifo", "folder" or "other"; and for a
// file its size.
std::string KindAt(const std::filesystem::path& path) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ec);
  switch (status.type()) {
    case std::filesystem::file_type::regular:
      return "file of " + std::to_string(std::filesystem::file_size(path, ec)) + " bytes";
    case std::filesystem::file_type::symlink:
      return "link to " + std::filesystem::read_symlink(path, ec).string();
    case std::filesystem::file_type::fifo: return "fifo";
    case std::filesystem::file_type::directory: return "folder";
    default: return "other";
  }
}

// Mended fault: a FIFO at the settings file's name was opened and read to merge it before the
// settings were written, and the program waited for ever; a folder or a device there was taken
// for a file. Each is now left as it is, and the reason told.
TEST_F(SettingsFileTest, ANameThatHoldsNoSettingsFileIsNeitherWaitedOnNorWrittenOver) {
  std::vector<UnusualFile> cases = UnusualFiles(dir_.path(), ".conf", kMaxSettingsFileBytes);
  cases.push_back(LinkToZero(dir_.path(), ".conf"));
  std::filesystem::create_directory(dir_ / "folder.conf");
  cases.push_back({dir_ / "folder.conf", std::strerror(EISDIR)});
  const std::filesystem::path fifo = cases.front().path;
  for (const UnusualFile& c : cases) {
    SCOPED_TRACE(c.path.filename().string());
    const std::string before = KindAt(c.path);
    std::string readError, writeError;
    bool flushed = true;
    const bool finished = FinishesWithin(kBlockedAfter, fifo, [&] {
      SettingsFile settings("Galvwin", c.path);
      readError = settings.ReadError();
      settings.Write("/Bars/Layout", "ours");
      flushed = settings.Flush();
      writeError = settings.WriteError();
      // The settings' end writes once more.
    });
    EXPECT_TRUE(finished) << "blocked on the FIFO";
    EXPECT_EQ(readError, c.reason);
    EXPECT_FALSE(flushed);
    EXPECT_EQ(writeError, c.reason);
    EXPECT_EQ(KindAt(c.path), before);
  }
  // Nothing written beside them either.
  EXPECT_EQ(FilesIn(dir_.path()), cases.size());
}

// Mended fault: a settings file that is a symbolic link (into a folder of dotfiles) was replaced
// by a file of its own at the first write. The link stays, and the file it leads to is written,
// its permissions kept, with nothing left beside it.
TEST_F(SettingsFileTest, ALinkAtTheNameStaysALinkAndTheFileItLeadsToIsWritten) {
  const std::filesystem::path dotfiles = dir_ / "dotfiles";
  std::filesystem::create_directory(dotfiles);
  const std::filesystem::path target = dotfiles / "galvwin.conf";
  WriteSettingsText(target, "[Fire]\nKernelFolder=/opt/k\n");
  ::chmod(target.c_str(), 0600);
  std::filesystem::create_directory(dir_ / "config");
  const std::filesystem::path link =
      MakeLink(dir_ / "config" / "settings.conf", "../dotfiles/galvwin.conf");
  {
    SettingsFile settings("Galvwin", link);
    EXPECT_EQ(settings.ReadError(), "");
    wxString folder;
    EXPECT_TRUE(settings.Read("/Fire/KernelFolder", &folder));
    EXPECT_EQ(folder, "/opt/k");
    settings.Write("/Bars/Layout", "ours");
    ASSERT_TRUE(settings.Flush()) << settings.WriteError();
  }
  EXPECT_EQ(KindAt(link), "link to ../dotfiles/galvwin.conf");
  EXPECT_EQ(SettingsEntry(target, "/Bars/Layout"), "ours") << ReadBytes(target);
  EXPECT_EQ(SettingsEntry(target, "/Fire/KernelFolder"), "/opt/k");
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0600u);
  EXPECT_EQ(FilesIn(dotfiles), 1u);
  EXPECT_EQ(FilesIn(dir_ / "config"), 1u);
}

class SettingsExitTest : public ShellTest {
 protected:
  // Starts the program on the model and chooses File > Exit, which writes the settings; no
  // message comes up.
  void OpenAndExit(const std::filesystem::path& model) {
    Start({model.string()});
    Command(ID_APP_EXIT);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    Stop();
    EXPECT_TRUE(shownDialogs.empty());
  }
};

// Mended fault: with a FIFO at the settings file's name File > Exit waited for ever. The program
// now says at its start that it cannot read the file and at its exit that it cannot write it,
// names the file and the reason each time, and ends; the FIFO is left as it was.
TEST_F(SettingsExitTest, AFifoAtTheSettingsFileNameNoLongerMakesFileExitWaitForEver) {
  std::filesystem::create_directory(dir_ / "config");
  const std::filesystem::path settings = MakeFifo(dir_ / "config" / "GalvPC 2003 SR.conf");
  const std::string reason = LoadResString(IDS_FILE_NOT_REGULAR);
  FifoWatch watch(settings, std::chrono::seconds(60));
  AnswerNextDialog(wxID_OK, "settings_file_not_read");
  Start({ModelFile("mine.gmd").string()});
  AnswerNextDialog(wxID_OK, "settings_file_not_written");
  Command(ID_APP_EXIT);
  EXPECT_EQ(App().GetMainFrame(), nullptr);
  Stop();
  EXPECT_FALSE(watch.End()) << "blocked on the FIFO";
  ASSERT_EQ(shownDialogs.size(), 2u);
  EXPECT_EQ(shownDialogs[0].message,
            FormatString2(LoadResString(IDS_SETTINGS_NOT_READ), settings.string(), reason));
  EXPECT_EQ(shownDialogs[1].message,
            FormatString2(LoadResString(IDS_SETTINGS_NOT_WRITTEN), settings.string(), reason));
  EXPECT_EQ(KindAt(settings), "fifo");
}

// Mended fault: File > Exit replaced a settings file that was a symbolic link by a file of its
// own. The link stays, and the file it leads to holds what the program wrote.
TEST_F(SettingsExitTest, FileExitWritesThroughALinkAtTheSettingsFileName) {
  std::filesystem::create_directories(dir_ / "dotfiles");
  std::filesystem::create_directories(dir_ / "config");
  const std::filesystem::path target = dir_ / "dotfiles" / "galvwin.conf";
  WriteSettingsText(target, "[Fire]\nKernelFolder=/opt/fire-kernel\n");
  const std::filesystem::path link = MakeLink(dir_ / "config" / "GalvPC 2003 SR.conf", target);
  const std::filesystem::path model = ModelFile("mine.gmd");
  OpenAndExit(model);
  EXPECT_EQ(KindAt(link), "link to " + target.string());
  EXPECT_EQ(SettingsEntry(target, "/Recent File List/file1"), model.string()) << ReadBytes(target);
  EXPECT_EQ(SettingsEntry(target, "/Fire/KernelFolder"), "/opt/fire-kernel");
  EXPECT_EQ(FilesIn(dir_ / "dotfiles"), 1u);
}

// Mended fault: File > Exit replaced a symbolic link at the settings file's name that led to no
// file yet (a folder of dotfiles not set up) by a file of its own. The link stays, and the file
// it leads to is made.
TEST_F(SettingsExitTest, FileExitReplacedALinkToNoFileAtTheSettingsFileName) {
  std::filesystem::create_directories(dir_ / "dotfiles");
  std::filesystem::create_directories(dir_ / "config");
  const std::filesystem::path link =
      MakeLink(dir_ / "config" / "GalvPC 2003 SR.conf", "../dotfiles/galvwin.conf");
  const std::filesystem::path model = ModelFile("mine.gmd");
  OpenAndExit(model);
  EXPECT_EQ(KindAt(link), "link to ../dotfiles/galvwin.conf");
  const std::filesystem::path target = dir_ / "dotfiles" / "galvwin.conf";
  EXPECT_EQ(SettingsEntry(target, "/Recent File List/file1"), model.string());
  EXPECT_EQ(FilesIn(dir_ / "dotfiles"), 1u);
  EXPECT_EQ(FilesIn(dir_ / "config"), 1u);
}

// Mended fault: a settings file of exactly the largest size read was read, then written past
// that size by the program's own exit, and refused at every start after, while the exit box of
// those starts said it was left as it was. The program never writes a file it could not read:
// its exit says so, the file stays as it was, and the next start reads it.
TEST_F(SettingsExitTest, ASettingsFileOfTheLargestSizeWasWrittenPastItAndRefusedAtTheNextStart) {
  std::filesystem::create_directories(dir_ / "config");
  const std::filesystem::path settings = dir_ / "config" / "GalvPC 2003 SR.conf";
  std::string text = "[Fire]\nKernelFolder=/opt/fire-kernel\n[Notes]\nText=";
  text += std::string(kMaxSettingsFileBytes - text.size() - 1, 'x') + "\n";
  ASSERT_EQ(text.size(), kMaxSettingsFileBytes);
  WriteSettingsText(settings, text);
  for (int start = 1; start <= 2; ++start) {
    SCOPED_TRACE("start " + std::to_string(start));
    shownDialogs.clear();
    Start({ModelFile("mine.gmd").string()});
    wxString folder;
    EXPECT_TRUE(App().GetConfig()->Read("/Fire/KernelFolder", &folder));
    EXPECT_EQ(folder, "/opt/fire-kernel");
    AnswerNextDialog(wxID_OK, "settings_file_too_large_to_write");
    Command(ID_APP_EXIT);
    EXPECT_EQ(App().GetMainFrame(), nullptr);
    Stop();
    ASSERT_EQ(shownDialogs.size(), 1u);
    // The box names the file, the size the settings would take and the most a file holds.
    const std::string& message = shownDialogs[0].message;
    const std::string expected =
        FormatString2(LoadResString(IDS_SETTINGS_NOT_WRITTEN), settings.string(),
                      FormatString2(LoadResString(IDS_SETTINGS_TOO_LARGE), "#",
                                    std::to_string(kMaxSettingsFileBytes)));
    const std::size_t size = expected.find('#');
    EXPECT_EQ(message.substr(0, size), expected.substr(0, size)) << message;
    EXPECT_TRUE(message.ends_with(expected.substr(size + 1))) << message;
    EXPECT_GT(std::strtoull(message.c_str() + std::min(size, message.size()), nullptr, 10),
              kMaxSettingsFileBytes)
        << message;
    EXPECT_TRUE(ReadBytes(settings) == text) << "the settings file was written";
    EXPECT_EQ(FilesIn(dir_ / "config"), 1u);
  }
}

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
