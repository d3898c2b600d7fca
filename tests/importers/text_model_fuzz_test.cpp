// The text model reader and import under damaged files: every fixture cut short, with bytes
// changed, lines lost, repeated or replaced by huge counts. Each run either refuses the file or
// gives a model within the model's limits whose every value a table can store, and such a
// model imports without a database failure. The seeds are fixed: a failure repeats.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "importers/text_import.h"
#include "importers/text_model_reader.h"
#include "platform/text/number_text.h"
#include "tests/importers/line_mutations.h"
#include "tests/importers/text_model_dump.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/scripted_host.h"
#include "tests/support/temp_dir.h"

namespace galv::test {
namespace {

struct Seed {
  const char* file;
  bool site;
};
const Seed kSeeds[] = {
    {"v1001.glw", false}, {"site1003.okv", true}, {"v1003.glw", false}, {"v1004.glw", false},
    {"v1005.glw", false}, {"v1006.glw", false},   {"v1007.glw", false}, {"v1008.glw", false},
    {"v1009.glw", false}, {"v1010.glw", false},   {"v1011.glw", false}, {"v1012.glw", false},
    {"v1013.glw", false}, {"v1015.glw", false},   {"v1016.glw", false},
};

// One to three damages of a file.
std::string Mutate(const std::string& text, std::mt19937& random) {
  static const std::vector<char> kBytes = {',', '\n',   '\r', '-',    '.', '0',
                                           '9', '\x1a', '\0', '\xff', 'e'};
  static const std::vector<std::string> kCounts = {
      "2147483647", "99999999999", "-2147483648", "1e30", "nan", "", "21", "-1", "0"};
  return MutateLines(text, random, kBytes, kCounts);
}

bool IsUtf8(const std::string& text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80 ? 1 : (byte >> 5) == 6 ? 2 : (byte >> 4) == 14 ? 3 : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

std::size_t Characters(const std::string& text) {
  std::size_t count = 0;
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

// What every model the reader gives must keep to.
void ExpectWithinTheModel(const TextModelReadResult& result, const std::string& trace) {
  SCOPED_TRACE(trace);
  const TextModel& model = result.model;
  if (result.IsRefused()) {
    EXPECT_TRUE(model.junctions.empty() && model.branches.empty() && model.fans.empty() &&
                model.display.items.empty() && result.summary.IsEmpty());
    return;
  }
  ASSERT_LE(model.junctions.size(), 7000u);
  ASSERT_LE(model.branches.size(), 10000u);
  std::vector<bool> numbers(10001, false);
  for (const TextJunction& junction : model.junctions) {
    ASSERT_GE(junction.number, 1);
    ASSERT_LE(junction.number, 10000);
    EXPECT_FALSE(numbers[static_cast<std::size_t>(junction.number)]);
    numbers[static_cast<std::size_t>(junction.number)] = true;
    EXPECT_LT(junction.group, static_cast<int>(model.groups.size()));
  }
  for (std::size_t i = 1; i < model.branches.size(); ++i)
    EXPECT_LT(model.branches[i - 1].row, model.branches[i].row);
  std::size_t fansOnBranches = 0;
  for (const TextFan& fan : model.fans) {
    ASSERT_LT(fan.branch, static_cast<int>(model.branches.size()));
    if (fan.branch >= 0) ++fansOnBranches;
    if (fan.branch < 0) {
      EXPECT_TRUE(fan.curve.has_value());
    }
    if (fan.curve) {
      EXPECT_LE(fan.curve->points.size(), 20u);
      for (const std::string* text : {&fan.curve->name, &fan.curve->setting, &fan.curve->comments})
        EXPECT_LE(Characters(*text), 255u);
    }
  }
  EXPECT_LE(fansOnBranches, 600u);
  EXPECT_EQ(model.defaultGroup >= 0, !model.groups.empty());
  EXPECT_LT(model.defaultGroup, static_cast<int>(model.groups.size()));
  for (const TextLabel& label : model.labels) {
    EXPECT_LT(label.group, static_cast<int>(model.groups.size()));
    EXPECT_LE(Characters(label.font.faceName), 31u);
  }
  // Every value is UTF-8 and every number one a column can store.
  const std::vector<std::string> texts = {"Title", "Comments", "Description", "Group Name"};
  for (const auto& [path, value] : DumpTextModel(model)) {
    EXPECT_TRUE(IsUtf8(value)) << path;
    const std::string name = path.substr(path.rfind('.') + 1);
    const bool isText = std::find(texts.begin(), texts.end(), name) != texts.end() ||
                        path.find(".curve.") != std::string::npos ||
                        path.find("faceName") != std::string::npos ||
                        path.find("description") != std::string::npos || name == "text";
    if (!isText) {
      EXPECT_TRUE(std::isfinite(Atof(value))) << path << " = " << value;
    }
  }
  EXPECT_LE(Characters(*model.header.fields.Find("Title")), 255u);
}

TEST(TextModelFuzz, DamagedFilesGiveAModelOrARefusal) {
  constexpr int kRunsPerSeed = 1500;
  for (const Seed& seed : kSeeds) {
    const std::string original = TextModelFixture(seed.file);
    ASSERT_FALSE(original.empty());
    std::mt19937 random(static_cast<unsigned>(std::hash<std::string>()(seed.file) & 0xFFFF));
    for (int run = 0; run < kRunsPerSeed; ++run) {
      const std::string damaged = Mutate(original, random);
      ExpectWithinTheModel(ReadTextModel(damaged, seed.site),
                           std::string(seed.file) + " run " + std::to_string(run));
      if (HasFatalFailure()) return;
    }
  }
}

// A model the reader accepts is one the tables take: the import of a damaged file either
// refuses it with a message or succeeds, and never meets a database failure.
TEST(TextModelFuzz, DamagedFilesImportOrAreRefused) {
  constexpr int kImportsPerSeed = 3;
  TempDir dir;
  ScriptedHost host;
  for (const Seed& seed : kSeeds) {
    const std::string original = TextModelFixture(seed.file);
    std::mt19937 random(7u + static_cast<unsigned>(original.size()));
    for (int run = 0; run < kImportsPerSeed; ++run) {
      const std::string damaged = Mutate(original, random);
      const std::filesystem::path path = dir / "damaged.glw";
      std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
      const bool refused = ReadTextModel(damaged, seed.site).IsRefused();
      CGalvwinDoc doc;
      host.messages.clear();
      const bool imported = ImportTextModel(
          doc, path, seed.site, [&doc](int units) { return MakeNewImportModel(doc, units); });
      EXPECT_EQ(imported, !refused) << seed.file << " run " << run;
      if (refused) {
        EXPECT_EQ(host.messages.size(), 1u) << seed.file << " run " << run;
      }
      for (const RecordedMessage& message : host.messages)
        EXPECT_NE(message.stringId, 0u) << seed.file << " run " << run << ": " << message.text;
    }
  }
}

}  // namespace
}  // namespace galv::test
