#pragma once
// The refusal of the roads that open a file the user names and show IDS_FILE_OPEN_FAILED with the
// reason: the model and fan-curve files, the legacy text model, the fan archive. Header only: it
// names the document's message, which the test programs of those roads see.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "document/document_strings.h"
#include "platform/resources/resource_strings.h"
#include "tests/support/scripted_host.h"
#include "tests/support/unusual_files.h"

namespace galv::test {

// The message of a road that could not open a file: its text, a line break and the reason.
inline std::string OpenFailedText(const std::string& reason) {
  return LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + reason;
}

// Each file opened with open: refused in time (RefusedInTime, files[0] being the FIFO) with the
// one message OpenFailedText(its reason); then leftOver() checks what the refusal left behind.
// The host's messages are cleared before each file.
inline void ExpectEachRefusedWithItsReason(
    const std::vector<UnusualFile>& files, ScriptedHost& host,
    const std::function<bool(const std::filesystem::path&)>& open,
    const std::function<void()>& leftOver) {
  for (const UnusualFile& file : files) {
    SCOPED_TRACE(file.path.filename().string());
    host.messages.clear();
    EXPECT_TRUE(RefusedInTime(files[0].path, [&] { return open(file.path); }));
    ASSERT_EQ(host.MessageIds(), std::vector<unsigned>{IDS_FILE_OPEN_FAILED});
    EXPECT_EQ(host.messages[0].text, OpenFailedText(file.reason));
    leftOver();
  }
}

}  // namespace galv::test
