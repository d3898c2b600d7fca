#pragma once
// Text model files for the reader's tests, built from parts: a complete file of the layout of
// its version whose records the test replaces where it wants bad or particular input. The
// default content is one branch from junction 1 to 2 and nothing else.
#include <string>
#include <vector>

namespace galv::test {

// The display block, one member per line or list that the reader keeps; the passed-over lines
// are filled in by Lines().
struct DisplayBlockText {
  std::string first = "12345 1";
  std::vector<std::string> step2 = std::vector<std::string>(8, "passed over");
  std::string printHeight = "8";
  std::string screenHeight = "10";
  std::string currentParam = "2";
  std::string showIR = "1";
  std::string numbers = "1 1";
  std::string rangeMax = "500";
  std::string rangeMin = "10";
  std::string positions = "1,5,3";
  std::string symbols = "1";
  std::string labels = "1";  // from 1015
  std::vector<std::string> resistancesPerLength = {"0.015 -- Smooth"};
  std::vector<std::string> kFactors = {"0.0105 -- Timbered"};
  std::string colourMode = "1";
  std::vector<std::string> maxima = std::vector<std::string>(35, "1");
  std::vector<std::string> colourRows = std::vector<std::string>(8, "0 0 0 0 0 0");
  std::string junctionCodes = "2 3";

  std::vector<std::string> Lines(int version) const;
};

struct TextModelFileText {
  std::string word = "GALVWIN";
  int version = 1016;
  std::string title = "Test mine";
  std::vector<std::string> comments = {"A comment"};  // from 1008 ended by the marker
  std::string units = "1";
  std::vector<std::string> junctions;
  std::vector<std::string> branches;  // default: one branch from 1 to 2
  std::string fanCount = "0";
  std::vector<std::string> fanLines;  // records and their curve lines
  std::vector<std::string> groups;
  std::string defaultGroup = "1";  // from 1016
  std::vector<std::string> labels;
  std::string labelDefault = "14,6,0,0,400,0,0,0,0,0,0,0,0,Arial";
  std::string dxf = "0,1,0,0,0";
  std::string grid = "0,0,10,0,10,0,0,10,0,0";
  DisplayBlockText display;

  std::vector<std::string> Lines() const;
  // The file's bytes, lines ended by lineEnd.
  std::string Text(const char* lineEnd = "\n") const;
};

// A branch record of version 1016 (every field present) with the text given for fields
// numbered as the format numbers them (1 From ... 25 Description); the other fields hold a
// valid value.
std::string BranchRecord1016(const std::vector<std::pair<int, std::string>>& fields);
std::string BranchRecord1016(int from, int to);
// A fan record of version 1016: From, To, point count, in parallel, in series.
std::string FanRecord1016(int from, int to, int points, int parallel = 1, int series = 1);
// A curve point line.
std::string CurvePoint(double quantity, double pressure);

}  // namespace galv::test
