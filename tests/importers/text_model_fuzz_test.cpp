// The text model reader and import under damaged files: every fixture cut short, with bytes
// changed, lines lost, repeated or replaced by huge counts. Each run either refuses the file or
// gives a model within the model's limits whose every value a table can store, and such a
// model imports without a database failure into a consistent model: a fan only on a branch that
// carries nothing else, the limits held, the counts of the branch ends true. Random models made
// whole from parts show that the summary accounts for every record left out. The seeds are
// fixed: a failure repeats.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <utility>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/galvwin_doc.h"
#include "importers/text_import.h"
#include "importers/text_model_reader.h"
#include "platform/text/number_text.h"
#include "tests/importers/text_model_builder.h"
#include "tests/importers/line_mutations.h"
#include "tests/importers/text_model_dump.h"
#include "tests/importers/import_new_model.h"
#include "tests/support/scripted_host.h"
#include "tests/support/sql_query.h"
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
  // (A file that ends before its title line gives none.)
  if (const std::string* title = model.header.fields.Find("Title")) {
    EXPECT_LE(Characters(*title), 255u);
  }
  // A branch carries one fan at most, and none beside a fixed quantity.
  std::vector<bool> carries(model.branches.size(), false);
  for (const TextFan& fan : model.fans) {
    if (fan.branch < 0) continue;
    const auto branch = static_cast<std::size_t>(fan.branch);
    EXPECT_FALSE(carries[branch]) << "two fans on branch " << branch;
    EXPECT_FALSE(model.branches[branch].hasFixedQuantity) << "a fan beside a fixed quantity";
    carries[branch] = true;
  }
  // The junctions the branch ends make stay within the limit.
  std::vector<bool> junctions = numbers;
  std::size_t junctionCount = model.junctions.size();
  for (const TextBranch& branch : model.branches)
    for (const char* end : {"From", "To"}) {
      const long long number = Atoll(*branch.fields.Find(end));
      if (number >= 1 && number <= 10000 && !junctions[static_cast<std::size_t>(number)]) {
        junctions[static_cast<std::size_t>(number)] = true;
        ++junctionCount;
      }
    }
  EXPECT_LE(junctionCount, 7000u);
  // Whole numbers fit their columns: bytes, and 32 bits.
  const auto within = [](const TextFieldList& fields, const char* name, long long low,
                         long long high) {
    const std::string* text = fields.Find(name);
    if (text != nullptr) {
      EXPECT_GE(Atoll(*text), low) << name << " = " << *text;
      EXPECT_LE(Atoll(*text), high) << name << " = " << *text;
    }
  };
  constexpr long long kLongMin = -2147483648LL, kLongMax = 2147483647LL;
  for (const TextBranch& branch : model.branches) {
    for (const char* name : {"Branch Code", "Surface State", "Symbol", "Auto Length"})
      within(branch.fields, name, 0, 255);
    for (const char* name : {"From", "To"}) within(branch.fields, name, kLongMin, kLongMax);
  }
  for (const TextGroup& group : model.groups) {
    within(group.fields, "Status", 0, 255);
    within(group.fields, "Group Number", kLongMin, kLongMax);
  }
  within(model.header.fields, "Reference Junction", kLongMin, kLongMax);
  for (const TextSetting& setting : model.settings) EXPECT_LE(setting.value.size(), 255u);
}

// What every imported model keeps to, read from its tables: the limits; each fan on a branch of
// its own ends, with no other fan and no fixed quantity beside it; the branch flags as the rows
// say; every junction counting the branch ends at it.
void ExpectAConsistentModel(CDaoDatabase& db, const std::string& trace) {
  SCOPED_TRACE(trace);
  const auto count = [&db](const std::string& sql) { return std::stol(QueryText(db, sql)); };
  EXPECT_LE(count("SELECT count(*) FROM JunctionData"), 7000);
  EXPECT_LE(count("SELECT count(*) FROM BranchData"), 10000);
  EXPECT_LE(count("SELECT count(*) FROM FanData"), 600);
  EXPECT_EQ(count("SELECT count(*) FROM (SELECT BranchID FROM FanData GROUP BY BranchID "
                  "HAVING count(*) > 1)"),
            0);
  EXPECT_EQ(count("SELECT count(*) FROM FanData f JOIN FixedQData q ON q.BranchID = f.BranchID"),
            0);
  EXPECT_EQ(count("SELECT count(*) FROM FanData f LEFT JOIN BranchData b ON b.BranchID = "
                  "f.BranchID WHERE b.BranchID IS NULL OR b.[From] <> f.[From] OR b.[To] <> "
                  "f.[To]"),
            0);
  EXPECT_EQ(count("SELECT count(*) FROM BranchData b WHERE (b.Flag & 1 <> 0) <> EXISTS (SELECT 1 "
                  "FROM FanData f WHERE f.BranchID = b.BranchID) OR (b.Flag & 2 <> 0) <> EXISTS "
                  "(SELECT 1 FROM FixedQData q WHERE q.BranchID = b.BranchID)"),
            0);
  EXPECT_EQ(count("SELECT count(*) FROM JunctionData j WHERE [Branches Attached] <> (SELECT "
                  "count(*) FROM BranchData b WHERE b.[From] = j.[Junction Number]) + (SELECT "
                  "count(*) FROM BranchData b WHERE b.[To] = j.[Junction Number])"),
            0);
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
  constexpr int kImportsPerSeed = 8;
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
      if (imported)
        ExpectAConsistentModel(*doc.GetDatabase(),
                               std::string(seed.file) + " run " + std::to_string(run));
    }
  }
}

// A model of known records made whole from parts: junction records (some numbered twice, some
// outside 1 to 10000), branches between junctions numbered up to `span` (parallel branches are
// common; some carry a fixed quantity, some a Branch Code no column holds), fans between the
// ends of branches or of none.
struct RandomModel {
  TextModelFileText file;
  long junctionRecords = 0;
  long invalidJunctions = 0;
  long repeatedJunctions = 0;
  long branchRecords = 0;
  long replacedBranches = 0;
  long fanRecords = 0;
  // By From and To: the branches without a fixed quantity, and the fans.
  std::map<std::pair<int, int>, std::pair<long, long>> freeBranchesAndFans;
};

RandomModel MakeRandomModel(std::mt19937& random, int span, int branches, int fans) {
  const auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  RandomModel m;
  std::vector<bool> listed(10001, false);
  for (int j = pick(0, span); j > 0; --j) {
    int number = pick(1, span);
    if (pick(0, 9) == 0) number = pick(0, 1) == 0 ? 0 : 10000 + pick(1, 5);
    m.file.junctions.push_back(std::to_string(number) + ",10,20,0.0,1,0");
    ++m.junctionRecords;
    if (number < 1 || number > 10000)
      ++m.invalidJunctions;
    else if (listed[static_cast<std::size_t>(number)])
      ++m.repeatedJunctions;
    listed[static_cast<std::size_t>(std::min(number, 10000))] = true;
  }
  std::vector<std::pair<int, int>> pairs;
  for (int b = 0; b < branches; ++b) {
    const std::pair<int, int> ends =
        pairs.empty() || pick(0, 2) != 0
            ? std::pair{pick(1, span), pick(1, span)}
            : pairs[static_cast<std::size_t>(pick(0, static_cast<int>(pairs.size()) - 1))];
    pairs.push_back(ends);
    const bool fixed = pick(0, 4) == 0;
    const bool replaced = pick(0, 9) == 0;
    m.file.branches.push_back(BranchRecord1016({{1, std::to_string(ends.first)},
                                                {2, std::to_string(ends.second)},
                                                {6, replaced ? "300" : "1"},
                                                {18, fixed ? "5.00" : "0.00"}}));
    ++m.branchRecords;
    m.replacedBranches += replaced ? 1 : 0;
    m.freeBranchesAndFans[ends].first += fixed ? 0 : 1;
  }
  for (int f = 0; f < fans; ++f) {
    const std::pair<int, int> ends =
        pick(0, 3) == 0
            ? std::pair{pick(1, span), pick(1, span)}
            : pairs[static_cast<std::size_t>(pick(0, static_cast<int>(pairs.size()) - 1))];
    const int points = pick(0, 4) == 0 ? 2 : 0;
    m.file.fanLines.push_back(FanRecord1016(ends.first, ends.second, points));
    if (points > 0)
      for (const std::string& line : {std::string("comments"), std::string("setting"),
                                      std::string("name"), CurvePoint(1, 2), CurvePoint(2, 1)})
        m.file.fanLines.push_back(line);
    ++m.fanRecords;
    ++m.freeBranchesAndFans[ends].second;
  }
  m.file.fanCount = std::to_string(m.fanRecords);
  m.file.groups = {"1,0,0,0,Main"};
  return m;
}

// Used to: the summary did not account for every record: fans stacked on one branch or beside a
// fixed quantity and junctions past the limit went unmentioned.
TEST(TextModelFuzz, RandomModelsImportWithTheSummaryAccountingForEveryRecord) {
  struct Size {
    int models, span, branches, fans;
  };
  // Small models check where each fan goes; two large ones pass the junction and fan limits.
  const Size sizes[] = {{30, 12, 25, 30}, {2, 10000, 10000, 700}};
  TempDir dir;
  ScriptedHost host;
  std::mt19937 random(20240601u);
  for (const Size& size : sizes) {
    for (int run = 0; run < size.models; ++run) {
      const std::string trace = "span " + std::to_string(size.span) + " run " + std::to_string(run);
      SCOPED_TRACE(trace);
      const RandomModel m = MakeRandomModel(random, size.span, size.branches, size.fans);
      const std::string text = m.file.Text();
      const TextModelReadResult read = ReadTextModel(text, false);
      ASSERT_FALSE(read.IsRefused());
      const TextImportSummary& notes = read.summary;
      const std::filesystem::path path = dir / "random.glw";
      std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
      CGalvwinDoc doc;
      host.messages.clear();
      ASSERT_TRUE(ImportTextModel(doc, path, false,
                                  [&doc](int units) { return MakeNewImportModel(doc, units); }));
      for (const RecordedMessage& message : host.messages) EXPECT_NE(message.stringId, 0u);
      CDaoDatabase& db = *doc.GetDatabase();
      ExpectAConsistentModel(db, trace);
      const auto rows = [&db](const char* table) {
        return std::stol(QueryText(db, std::string("SELECT count(*) FROM ") + table));
      };
      // Every record is in the model or counted in the summary.
      EXPECT_EQ(m.fanRecords, rows("FanData") +
                                  notes.Count(TextSection::kFans, TextNote::kFanWithoutBranch) +
                                  notes.Count(TextSection::kFans, TextNote::kFanWithoutFreeBranch) +
                                  notes.Count(TextSection::kFans, TextNote::kBeyondLimit));
      EXPECT_EQ(m.branchRecords, rows("BranchData") +
                                     notes.Count(TextSection::kBranches, TextNote::kBeyondLimit) +
                                     notes.Count(TextSection::kBranches, TextNote::kJunctionLimit));
      EXPECT_EQ(m.junctionRecords,
                static_cast<long>(read.model.junctions.size()) +
                    notes.Count(TextSection::kJunctions, TextNote::kJunctionNumberInvalid) +
                    notes.Count(TextSection::kJunctions, TextNote::kJunctionNumberTwice) +
                    notes.Count(TextSection::kJunctions, TextNote::kBeyondLimit));
      if (size.span > 100) {
        // The limits were reached, and said so.
        EXPECT_EQ(rows("JunctionData"), 7000);
        EXPECT_GT(notes.Count(TextSection::kBranches, TextNote::kJunctionLimit), 0);
        EXPECT_EQ(rows("FanData") + notes.Count(TextSection::kFans, TextNote::kBeyondLimit) +
                      notes.Count(TextSection::kFans, TextNote::kFanWithoutFreeBranch) +
                      notes.Count(TextSection::kFans, TextNote::kFanWithoutBranch),
                  size.fans);
        continue;
      }
      EXPECT_EQ(notes.Count(TextSection::kJunctions, TextNote::kJunctionNumberInvalid),
                m.invalidJunctions);
      EXPECT_EQ(notes.Count(TextSection::kJunctions, TextNote::kJunctionNumberTwice),
                m.repeatedJunctions);
      EXPECT_EQ(notes.Count(TextSection::kBranches, TextNote::kValueReplaced), m.replacedBranches);
      // Between each pair of junctions as many fans as there are free branches for them; the
      // rest left out and counted.
      long withoutBranch = 0, withoutFreeBranch = 0;
      for (const auto& [ends, counts] : m.freeBranchesAndFans) {
        const auto [free, fans] = counts;
        const bool joined = std::any_of(
            m.file.branches.begin(), m.file.branches.end(), [&, e = ends](const std::string& b) {
              return b.rfind(std::to_string(e.first) + "," + std::to_string(e.second) + ",", 0) ==
                     0;
            });
        if (!joined) {
          withoutBranch += fans;
          continue;
        }
        withoutFreeBranch += std::max(0L, fans - free);
        EXPECT_EQ(std::stol(QueryText(db, "SELECT count(*) FROM FanData WHERE [From] = " +
                                              std::to_string(ends.first) +
                                              " AND [To] = " + std::to_string(ends.second))),
                  std::min(fans, free))
            << ends.first << "-" << ends.second;
      }
      EXPECT_EQ(notes.Count(TextSection::kFans, TextNote::kFanWithoutBranch), withoutBranch);
      EXPECT_EQ(notes.Count(TextSection::kFans, TextNote::kFanWithoutFreeBranch),
                withoutFreeBranch);
    }
  }
}

}  // namespace
}  // namespace galv::test
