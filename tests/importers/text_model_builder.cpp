/*
 * Builds a text model file as a list of lines, then joins it into one string. Text() calls
 * TextModelFileText::Lines(), which writes the sections in file order and ends with
 * display.Lines(), passing the same version to it. That version decides which lines exist, so one
 * set of members serves several layouts. Counts come from the list sizes, except the fan count,
 * which the test supplies.
 */
#include "tests/importers/text_model_builder.h"

#include <string>

namespace galv::test {

namespace {

void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

std::string Count(std::size_t n) { return std::to_string(n); }

}  // namespace

std::vector<std::string> DisplayBlockText::Lines(int version) const {
  std::vector<std::string> lines = {first};
  Append(lines, step2);
  Append(lines, {"0", "0", "0", "0"});  // four empty groups
  // One more such line follows in the next list, so 1010 gives four in a row, 1004 to 1009 three,
  // and older versions one.
  const int extra = version >= 1010 ? 3 : version >= 1004 ? 2 : 0;
  Append(lines, std::vector<std::string>(static_cast<std::size_t>(extra), "passed over"));
  Append(lines, {"passed over", printHeight, screenHeight, currentParam, showIR, numbers, rangeMax,
                 rangeMin, positions, "passed over", symbols});
  if (version >= 1015) lines.push_back(labels);
  lines.push_back(Count(resistancesPerLength.size()));
  Append(lines, resistancesPerLength);
  lines.push_back(Count(kFactors.size()));
  Append(lines, kFactors);
  lines.push_back(colourMode);
  Append(lines, maxima);
  // Rows are read by index, so a test that replaces colourRows must keep at least eight from 1003
  // on, seven before.
  for (std::size_t row = 0; row < (version >= 1003 ? 8u : 7u); ++row)
    lines.push_back(colourRows[row]);
  Append(lines, {junctionCodes, "passed over"});
  if (version >= 1002) Append(lines, std::vector<std::string>(7, "0"));
  if (version >= 1003) lines.push_back("passed over");
  return lines;
}

std::vector<std::string> TextModelFileText::Lines() const {
  std::vector<std::string> lines = {word, std::to_string(version), title};
  if (version >= 1008) {
    Append(lines, comments);
    Append(lines, {"[end comment1]", "passed over", "passed over"});
  } else {
    // Before 1008 the comment block has no end marker and is exactly three lines: one comment is
    // padded with two empty lines, a fourth is dropped.
    std::vector<std::string> three = comments;
    three.resize(3);
    Append(lines, three);
  }
  Append(lines, {"1", units, "70", "5"});
  if (version >= 1005) lines.push_back("1.2");
  lines.push_back(Count(junctions.size()));
  Append(lines, junctions);
  // An empty list stands for the default branch and writes a count of 1, so clearing branches does
  // not give a file without any.
  const std::vector<std::string> branchLines =
      branches.empty() ? std::vector<std::string>{BranchRecord1016(1, 2)} : branches;
  lines.push_back(Count(branchLines.size()));
  Append(lines, branchLines);
  // Not derived from fanLines, since that list mixes records with curve lines; a test that adds
  // fans sets both.
  lines.push_back(fanCount);
  Append(lines, fanLines);
  if (version >= 1004) {
    Append(lines, {Count(groups.size()), "passed over"});
    if (version >= 1016) lines.push_back(defaultGroup);
    Append(lines, groups);
    lines.push_back(Count(labels.size()));
    Append(lines, labels);
  }
  if (version >= 1007) lines.push_back(labelDefault);
  if (version >= 1010) lines.push_back(dxf);
  if (version >= 1012) lines.push_back(grid);
  Append(lines, display.Lines(version));
  return lines;
}

std::string TextModelFileText::Text(const char* lineEnd) const {
  std::string text;
  for (const std::string& line : Lines()) {
    text += line;
    text += lineEnd;
  }
  return text;
}

std::string BranchRecord1016(const std::vector<std::pair<int, std::string>>& fields) {
  std::vector<std::string> values = {
      "1",     "2",   "1", "0.50000", "10.00",  "0",    "0",     "0.000", "0.000",
      "0.000", "100", "0", "10.00",   "12.00",  "1.00", "0.00",  "0.0",   "0.00",
      "0.0",   "0",   "0", "0.0000",  "0.0000", "0",    "Airway"};
  // Numbers start at 1, so {2, "7"} replaces values[1]. They must lie in 1 to 25; a number given
  // twice keeps the later text.
  for (const auto& [number, text] : fields) values[static_cast<std::size_t>(number - 1)] = text;
  std::string line;
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) line += ',';
    line += values[i];
  }
  return line;
}

std::string BranchRecord1016(int from, int to) {
  return BranchRecord1016({{1, std::to_string(from)}, {2, std::to_string(to)}});
}

std::string FanRecord1016(int from, int to, int points, int parallel, int series) {
  return std::to_string(from) + "," + std::to_string(to) + ",1.000,0.000,0.00,0," +
         std::to_string(points) + "," + std::to_string(parallel) + "," + std::to_string(series) +
         ",Fan";
}

// std::to_string writes six decimals: 10 and 2.5 give "10.000000,2.500000,point".
std::string CurvePoint(double quantity, double pressure) {
  return std::to_string(quantity) + "," + std::to_string(pressure) + ",point";
}

}  // namespace galv::test
