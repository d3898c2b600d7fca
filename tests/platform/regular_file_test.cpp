// The check every road makes of a file the user names before it reads a byte: regular files up to
// the reader's limit are read whole; FIFOs, devices and sockets are refused without blocking, a
// folder or a missing file with the system's reason, a file above the limit with its size.
#include "platform/fs/regular_file.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/fs/file_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/support/temp_dir.h"
#include "tests/support/unusual_files.h"

namespace galv::test {
namespace {

constexpr std::uintmax_t kLimit = 1000;

class RegularFileTest : public ::testing::Test {
 protected:
  std::filesystem::path Write(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = dir_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  TempDir dir_;
};

TEST_F(RegularFileTest, ARegularFileWithinTheLimitIsReadWholeThroughLinks) {
  const std::string text(kLimit, 'x');
  const std::filesystem::path file = Write("limit.txt", text);
  for (const std::filesystem::path& path : {file, MakeLink(dir_ / "link.txt", file)}) {
    RegularFile opened(path, kLimit);
    ASSERT_TRUE(opened.IsOpen());
    EXPECT_EQ(opened.Refusal(), FileRefusal::kNone);
    EXPECT_EQ(opened.Size(), kLimit);
    std::string bytes;
    ASSERT_TRUE(opened.ReadAll(bytes));
    EXPECT_EQ(bytes, text);
    EXPECT_EQ(opened.ReasonText(), "");
  }
  RegularFile empty(Write("empty.txt", ""), kLimit);
  std::vector<std::uint8_t> none{1, 2};
  ASSERT_TRUE(empty.ReadAll(none));
  EXPECT_TRUE(none.empty());
}

TEST_F(RegularFileTest, WhatIsNoRegularFileIsRefusedWithoutWaiting) {
  const std::filesystem::path fifo = MakeFifo(dir_ / "fifo");
  // A socket bound in the folder.
  const std::filesystem::path socketPath = dir_ / "socket";
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(fd, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
  ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
  const std::string notRegular = LoadResString(IDS_FILE_NOT_REGULAR);
  ASSERT_FALSE(notRegular.empty());
  const struct {
    std::filesystem::path path;
    FileRefusal refusal;
    std::string reason;
  } cases[] = {
      {fifo, FileRefusal::kNotRegular, notRegular},
      {MakeLink(dir_ / "to-fifo", fifo), FileRefusal::kNotRegular, notRegular},
      {MakeLink(dir_ / "zero", "/dev/zero"), FileRefusal::kNotRegular, notRegular},
      {"/dev/null", FileRefusal::kNotRegular, notRegular},
      {socketPath, FileRefusal::kNotRegular, notRegular},
      {dir_.path(), FileRefusal::kCannotOpen, std::strerror(EISDIR)},
      {dir_ / "missing", FileRefusal::kCannotOpen, std::strerror(ENOENT)},
      {MakeLink(dir_ / "dangling", dir_ / "gone"), FileRefusal::kCannotOpen, std::strerror(ENOENT)},
      {MakeSparseFile(dir_ / "over", kLimit + 1), FileRefusal::kTooLarge,
       TooLargeReason(kLimit + 1, kLimit)},
      {MakeSparseFile(dir_ / "sparse", std::uintmax_t{5} << 30), FileRefusal::kTooLarge,
       TooLargeReason(std::uintmax_t{5} << 30, kLimit)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path.string());
    bool open = true;
    std::string reason;
    FileRefusal refusal = FileRefusal::kNone;
    EXPECT_TRUE(FinishesWithin(kBlockedAfter, fifo, [&] {
      RegularFile file(c.path, kLimit);
      open = file.IsOpen();
      refusal = file.Refusal();
      reason = file.ReasonText();
      std::string bytes = "left";
      EXPECT_FALSE(file.ReadAll(bytes));
      EXPECT_TRUE(bytes.empty());
    }));
    EXPECT_FALSE(open);
    EXPECT_EQ(refusal, c.refusal);
    EXPECT_EQ(reason, c.reason);
    std::string checked;
    EXPECT_EQ(CheckRegularFile(c.path, kLimit, checked), c.refusal);
    EXPECT_EQ(checked, c.reason);
  }
  ::close(fd);
}

TEST_F(RegularFileTest, AFileThatGrewAfterItsCheckIsReadNoFurtherThanTheLimit) {
  const std::filesystem::path path = Write("growing.txt", "small");
  RegularFile file(path, kLimit);
  ASSERT_TRUE(file.IsOpen());
  std::filesystem::resize_file(path, 10 * kLimit);
  std::string bytes;
  ASSERT_TRUE(file.ReadAll(bytes));
  EXPECT_EQ(bytes.size(), kLimit);
  EXPECT_EQ(bytes.substr(0, 5), "small");
}

// The buffer is sized from the size the file had when it was checked: a file that changed since
// is still read as it now is, within the limit.
TEST_F(RegularFileTest, AFileThatChangedAfterItsCheckIsReadAsItIsNow) {
  constexpr std::uintmax_t kLarge = 4'000'000;
  const struct {
    const char* name;
    std::size_t checked, now;
  } cases[] = {
      {"unchanged, more than one piece", 2'500'000, 2'500'000},
      {"grew by more than a piece", 100, 2'100'000},
      {"grew to the limit exactly", 3'999'000, 4'000'000},
      {"shrank", 2'000'000, 10},
      {"emptied", 5000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text(std::max(c.checked, c.now), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>('a' + i % 23);
    const std::filesystem::path path = Write("changing.txt", text.substr(0, c.checked));
    RegularFile file(path, kLarge);
    ASSERT_TRUE(file.IsOpen());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, c.now);
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(file.ReadAll(bytes));
    EXPECT_TRUE(std::string(bytes.begin(), bytes.end()) == text.substr(0, c.now))
        << bytes.size() << " bytes read";
  }
}

// The read into FileBytes (a memory file from 256 KB on, a string below) gives what the read
// into a string gives: the file as it is when read, within the limit.
TEST_F(RegularFileTest, FileBytesHoldWhatAReadIntoAStringHolds) {
  constexpr std::uintmax_t kLarge = 2'000'000;
  const struct {
    const char* name;
    std::size_t checked, now;
  } cases[] = {
      {"empty", 0, 0},
      {"small", 1000, 1000},
      {"a byte below a memory file", 262'143, 262'143},
      {"a memory file exactly", 262'144, 262'144},
      {"a memory file of an odd size", 1'048'583, 1'048'583},
      {"grew past the limit", 300'000, 3'000'000},
      {"shrank below a memory file", 400'000, 70},
      {"emptied", 300'000, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string text(std::max(c.checked, c.now), '\0');
    for (std::size_t i = 0; i < text.size(); ++i) text[i] = static_cast<char>(i * 7 % 251);
    const std::filesystem::path path = Write("bytes.bin", text.substr(0, c.checked));
    RegularFile file(path, kLarge);
    RegularFile again(path, kLarge);
    ASSERT_TRUE(file.IsOpen());
    if (c.now != c.checked)
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text.substr(0, c.now);
    FileBytes bytes;
    ASSERT_TRUE(file.ReadAll(bytes));
    std::string expected;
    ASSERT_TRUE(again.ReadAll(expected));
    EXPECT_EQ(expected, text.substr(0, std::min<std::size_t>(c.now, kLarge)));
    EXPECT_TRUE(bytes.View() == expected) << bytes.View().size() << " bytes read";
    // Moved, they stay the same bytes.
    FileBytes moved = std::move(bytes);
    EXPECT_TRUE(moved.View() == expected);
  }
}

// What was read is the reader's: a file cut short or rewritten after its read leaves the bytes
// as read (a mapping of the file itself would fault on the pages cut off).
TEST_F(RegularFileTest, FileBytesStayAsReadWhenTheFileChangesAfterwards) {
  const std::string text(600'000, 'q');
  const std::filesystem::path path = Write("kept.bin", text);
  RegularFile file(path, 1'000'000);
  FileBytes bytes;
  ASSERT_TRUE(file.ReadAll(bytes));
  std::filesystem::resize_file(path, 10);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << "rewritten";
  EXPECT_TRUE(bytes.View() == text);
}

}  // namespace
}  // namespace galv::test
