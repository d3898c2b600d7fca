// The colour ranges table: the default parameters, reading and writing one parameter, adding
// parameters and conversion.
#include "modeldb/color_ranges_set.h"

#include <array>
#include <gtest/gtest.h>

#include "tests/modeldb/model_tables_fixture.h"

namespace galv::test {
namespace {

using Strings = std::vector<std::string>;
using Maxima = std::array<double, kColorRangeCount>;
using Colours = std::array<std::uint8_t, kColorRangeCount>;

// Each test starts from the default ranges, written in SetUp once the table is open; tests that
// need another state change it themselves with SQL.
class ColorRangesTest : public ModelTablesTest {
 protected:
  void SetUp() override {
    ModelTablesTest::SetUp();
    ranges_.Open();
    ASSERT_TRUE(ranges_.WriteDefaultRanges());
  }
  Maxima Read(const std::string& name) {
    Maxima maxima{};
    Colours colours{};
    // EXPECT is used because ASSERT returns without a value and so cannot stand in a function that
    // returns one. A failed read is reported with the parameter's name and the test goes on.
    EXPECT_TRUE(ranges_.GetRanges(name, maxima, colours)) << name;
    return maxima;
  }

  CColorRangesSet ranges_{&db_};
};

TEST_F(ColorRangesTest, ANewModelHasFourteenParametersOfSixRows) {
  // 14 parameters of 6 rows make 84, with ids 1 to 84 and no gap; the largest colour being 0 means
  // that the defaults carry no colours yet.
  EXPECT_EQ(Scalar("SELECT count(*) || '|' || min(ColorRangeID) || '|' || max(ColorRangeID) || "
                   "'|' || count(DISTINCT [Parameter Name]) || '|' || max(Color) FROM ColorRanges"),
            "84|1|84|14|0");
  const struct {
    const char* name;
    Maxima maxima;
  } cases[] = {
      {"Quantity", {10, 50, 100, 500, 1000, 10000}},
      {"Operating Cost", {1000, 10000, 100000, 1000000, 10000000, 100000000}},
      {"Gas Concentration", {0.05, 0.1, 0.5, 1, 5, 100}},
      {"Temp at End", {30, 40, 50, 60, 70, 5000}},
      {"Headloss", {0.0001, 0.01, 1, 10, 12.45, 1000}},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.name), c.maxima) << c.name;
  // An unknown name returns false, and the bounds are still zeros afterwards.
  Maxima maxima{};
  Colours colours{};
  EXPECT_FALSE(ranges_.GetRanges("Nothing", maxima, colours));
  EXPECT_EQ(maxima, Maxima{});
}

// The default rows as a new model stores them: every parameter's bounds ascend with [Row] but
// those of "Headloss", whose row 6 (12.45) lies below its row 5 (1000); reads sort by bound.
TEST_F(ColorRangesTest, TheDefaultRowsAreStoredInTheirOwnOrder) {
  // The join pairs each row with the next row of the same parameter and lists the pairs whose
  // bound does not grow. Headloss row 6 is the one result, as 12.45 follows 1000.
  EXPECT_EQ(Scalar("SELECT group_concat(a.[Parameter Name] || ' ' || b.[Row], ',') FROM "
                   "ColorRanges a JOIN ColorRanges b "
                   "ON a.[Parameter Name] = b.[Parameter Name] AND b.[Row] = a.[Row] + 1 "
                   "WHERE b.[Max Value] <= a.[Max Value]"),
            "Headloss 6");
  EXPECT_EQ(Scalar("SELECT group_concat(ColorRangeID || ':' || [Row] || ':' || [Max Value], ' ') "
                   "FROM ColorRanges WHERE [Parameter Name] = 'Headloss'"),
            "79:1:0.0001 80:2:0.01 81:3:1.0 82:4:10.0 83:5:1000.0 84:6:12.45");
}

TEST_F(ColorRangesTest, ReadingFewerRangesTakesTheSmallestBounds) {
  // The array's size sets how many ranges are read. Pressure Drop has six rows, and the three
  // lowest bounds fill the array.
  std::array<double, 3> maxima{};
  std::array<std::uint8_t, 3> colours{};
  ASSERT_TRUE(ranges_.GetRanges("Pressure Drop", maxima, colours));
  EXPECT_EQ(maxima, (std::array<double, 3>{10, 100, 500}));
}

TEST_F(ColorRangesTest, WrittenRangesReadBackWithTheirColours) {
  const Maxima maxima = {1, 2, 3, 4, 5, 6};
  const Colours colours = {3, 4, 5, 6, 7, 8};
  ASSERT_TRUE(ranges_.SetRanges("Velocity", maxima, colours));
  Maxima readMaxima{};
  Colours readColours{};
  ASSERT_TRUE(ranges_.GetRanges("Velocity", readMaxima, readColours));
  EXPECT_EQ(readMaxima, maxima);
  EXPECT_EQ(readColours, colours);
  // Index 5 is the highest of the six bounds, since reads are sorted.
  EXPECT_EQ(Read("Quantity")[5], 10000);  // other parameters untouched
}

TEST_F(ColorRangesTest, AParameterNameIsSearchedAsText) {
  const std::array<double, 6> maxima = {1, 2, 3, 4, 5, 6};
  // The quotes in this name would end an SQL text early if it were pasted into a condition, and
  // the OR would then match the rows of all parameters. Reading back exactly these six bounds
  // shows that the name is taken as a value.
  ASSERT_TRUE(ranges_.AddParameter("Fumes' OR '1'='1", maxima));
  Maxima read{};
  Colours colours{};
  ASSERT_TRUE(ranges_.GetRanges("Fumes' OR '1'='1", read, colours));
  EXPECT_EQ(read, (Maxima{1, 2, 3, 4, 5, 6}));
}

TEST_F(ColorRangesTest, AddedParametersContinueTheIds) {
  // The defaults end at id 84, so the six new rows take 85 to 90, while [Row] starts again at 1
  // for each parameter.
  ASSERT_TRUE(ranges_.AddParameter("Contaminant", std::array<double, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT ColorRangeID || '/' || [Row] FROM ColorRanges "
                        "WHERE [Parameter Name] = 'Contaminant' ORDER BY ColorRangeID"),
            (Strings{"85/1", "86/2", "87/3", "88/4", "89/5", "90/6"}));
  // Fault guarded: fewer bounds than six were read past the caller's array; the rest are 0.
  ASSERT_TRUE(ranges_.AddParameter("Short", std::array<double, 2>{7, 8}));
  EXPECT_EQ(QueryColumn(db_,
                        "SELECT [Max Value] FROM ColorRanges "
                        "WHERE [Parameter Name] = 'Short' ORDER BY ColorRangeID"),
            (Strings{"7.0", "8.0", "0.0", "0.0", "0.0", "0.0"}));
}

// Fault guarded: the byte ids wrapped past 255 and the new parameter's rows took ids 0, 1, ...
TEST_F(ColorRangesTest, AParameterWhoseIdsWouldPass255IsRefused) {
  // 84 + 166 = 250, so six more rows would need ids 251 to 256, one past what a byte holds. The
  // count below shows that none of the six is added, not even the five that would fit.
  db_.Execute("UPDATE ColorRanges SET ColorRangeID = ColorRangeID + 166");  // last id 250
  const std::array<double, 6> maxima = {1, 2, 3, 4, 5, 6};
  EXPECT_FALSE(ranges_.AddParameter("Late", maxima));
  EXPECT_EQ(Scalar("SELECT count(*) FROM ColorRanges"), "84");
  // From 249 the new rows take 250 to 255, which just fits.
  db_.Execute("UPDATE ColorRanges SET ColorRangeID = ColorRangeID - 1");  // last id 249
  EXPECT_TRUE(ranges_.AddParameter("Late", maxima));
  EXPECT_EQ(Scalar("SELECT max(ColorRangeID) FROM ColorRanges"), "255");
}

TEST_F(ColorRangesTest, ConversionChangesOnlyTemperaturesAndHeadloss) {
  // A unit system other than 0 (imperial) or 1 (metric) is refused with -1, and a null counter is
  // accepted.
  EXPECT_EQ(ranges_.ConvertUnits(2, nullptr), -1);
  int clamped = 0;
  ASSERT_EQ(ranges_.ConvertUnits(1, &clamped), 1);
  EXPECT_EQ(clamped, 0);
  // Bounds convert as the quantity they limit: (50 - 32) / 1.8 = 10 °C, and 1000 x 0.249089 =
  // 249.089 for the head loss. Quantity's bounds keep their numbers in either system.
  EXPECT_DOUBLE_EQ(Read("Temp at End")[2], 10.0);  // 50 °F
  EXPECT_DOUBLE_EQ(Read("Headloss")[5], 249.089);  // 1000 in
  EXPECT_EQ(Read("Quantity")[5], 10000);
  // Converting back restores the bounds to within floating-point rounding, which is why these are
  // compared as doubles and not for exact equality.
  ASSERT_EQ(ranges_.ConvertUnits(0, &clamped), 1);
  EXPECT_DOUBLE_EQ(Read("Temp at End")[2], 50.0);
  EXPECT_DOUBLE_EQ(Read("Headloss")[5], 1000.0);
}

TEST_F(ColorRangesTest, AnEmptyTableIsNotConvertedAndTakesNoParameter) {
  db_.Execute("DELETE FROM ColorRanges");
  // The rows were deleted behind the recordset's back, so it must be read again before it knows
  // that the table is empty.
  ranges_.Requery();
  // 0 means that there was nothing to convert, as distinct from 1 for done and -1 for a refused
  // unit system. AddParameter fails as well, since there is no last id to continue from.
  EXPECT_EQ(ranges_.ConvertUnits(1, nullptr), 0);
  EXPECT_FALSE(ranges_.AddParameter("Late", std::array<double, 6>{}));
}

}  // namespace
}  // namespace galv::test
