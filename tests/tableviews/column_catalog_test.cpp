// The column catalogue: captions, decimals and the checks of typed values.
#include "gridkit/column_catalog.h"

#include <memory>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "platform/text/format_string.h"
#include "platform/resources/resource_strings.h"
#include "platform/resources/resource_module.h"
#include "gridkit/grid_strings.h"
#include "tests/support/decimal_comma_locale.h"

namespace galv {
namespace {

constexpr int kMetric = 1;
constexpr int kImperial = 0;

// A typed text and what the catalogue makes of it: accepted with this text, or refused with the
// message of that id and its inserts.
struct ValidateCase {
  const char* column;
  int units;
  const char* typed;
  const char* accepted;  // null when refused
  unsigned message = 0;
  const char* insert1 = "";
  const char* insert2 = "";

  std::string Expected() const {
    return accepted ? std::string(accepted)
                    : FormatString2(LoadResString(message), insert1, insert2);
  }
};

std::ostream& operator<<(std::ostream& out, const ValidateCase& c) {
  return out << c.column << " units " << c.units << " \"" << c.typed << "\"";
}

constexpr const char* kRefused = nullptr;
constexpr unsigned kNaN = IDS_VALUE_NOT_A_NUMBER;
constexpr unsigned kRange = IDS_VALUE_OUT_OF_RANGE;
constexpr unsigned kNotInt = IDS_VALUE_NOT_AN_INTEGER;
constexpr unsigned kIntRange = IDS_INTEGER_OUT_OF_RANGE;

const ValidateCase kValidateCases[] = {
    // A real column normalises to its decimals within its range, bounds included.
    {"Quantity", kMetric, "12.3", "12.30"},
    {"Quantity", kMetric, "10000", "10000.00"},
    {"Quantity", kMetric, "0", "0.00"},
    {"Quantity", kMetric, "10000.01", kRefused, kRange, "0", "10000"},
    {"Quantity", kMetric, "-1", kRefused, kRange, "0", "10000"},
    {"Parallel Factor", kMetric, "0.05", kRefused, kRange, "0.1", "50"},
    {"Parallel Factor", kImperial, "0.1", "0.10"},
    // The decimals follow the unit system.
    {"Velocity", kMetric, "12.6", "12.60"},
    {"Velocity", kImperial, "12.6", "13"},
    {"KFactor", kMetric, "0.0095", "0.0095"},
    {"KFactor", kMetric, "2", kRefused, kRange, "0", "1"},
    {"KFactor", kImperial, "2", "2.0"},
    {"Area", kImperial, "1999.994", "1999.99"},
    {"Arch Factor", kMetric, "99.95", kRefused, kRange, "70", "99.9"},
    // No range: any number, negative ones too, exactly as typed.
    {"Calculated Resistance", kMetric, "-5.123456", "-5.123456"},
    {"Fumes", kMetric, "-1234.5678", "-1234.5678"},
    // A range but no decimals: checked, never rewritten.
    {"Shock Loss Factor", kMetric, "1.23456", "1.23456"},
    {"Shock Loss Factor", kMetric, "21", kRefused, kRange, "0", "20"},
    {"Arch Factor", kImperial, "85.25", "85.25"},
    // What is not a number in a real column.
    {"Quantity", kMetric, "1e5", kRefused, kNaN},
    {"Quantity", kMetric, "+5", kRefused, kNaN},
    {"Quantity", kMetric, "007", kRefused, kNaN},
    {"Quantity", kMetric, " 1", kRefused, kNaN},
    {"Quantity", kMetric, "", kRefused, kNaN},
    {"Quantity", kMetric, "1,5", kRefused, kNaN},
    {"Calculated Resistance", kMetric, "1.2.3", kRefused, kNaN},
    {"X Coord", kMetric, "0.5", "0.5"},
    {"X Coord", kMetric, "-0.5", "-0.5"},
    {"X Coord", kMetric, "-1000000000", "-1000000000.0"},
    {"X Coord", kMetric, "-1000000000.1", kRefused, kRange, "-1000000000", "1000000000"},
    // Integer columns.
    {"From", kMetric, "1", "1"},
    {"From", kMetric, "10000", "10000"},
    {"From", kMetric, "0", kRefused, kIntRange, "1", "10000"},
    {"To", kImperial, "10001", kRefused, kIntRange, "1", "10000"},
    {"From", kMetric, "1.5", kRefused, kNotInt},
    {"From", kMetric, "-", kRefused, kNotInt},
    {"From", kMetric, "01", kRefused, kNotInt},
    {"Fans in Parallel", kMetric, "21", kRefused, kIntRange, "1", "20"},
    {"Group Number", kMetric, "32000", "32000"},
    // An integer column without a range takes any integer.
    {"Fans in Series", kMetric, "-3", "-3"},
    {"Fans in Series", kImperial, "0", "0"},
    {"Fans in Series", kMetric, "2", "2"},
    {"Fans in Series", kMetric, "2.5", kRefused, kNotInt},
    // Text columns count characters, not bytes.
    {"Code Name", kMetric, "ABCDEFGHIJKL", "ABCDEFGHIJKL"},
    {"Code Name", kMetric,
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9\xC3\xA9\xC3\xA9",
     "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
     "\xC3\xA9"},
    {"Code Name", kMetric, "ABCDEFGHIJKLM", kRefused, IDS_TEXT_TOO_LONG, "12"},
    {"Headloss", kImperial, "", ""},
    // Columns the catalogue lists without a check, and names it does not know.
    {"Branch ID", kMetric, "not checked", "not checked"},
    {"No Such Column", kMetric, "1e5", "1e5"},
    {"quantity", kMetric, "1e5", "1e5"},
    // Units other than 0 and 1 check against the imperial limits.
    {"Area", 7, "1500", "1500.00"},
    {"Area", 7, "2500", kRefused, kRange, "0", "2000"},
};

class ValidateColumnValueTest : public testing::TestWithParam<ValidateCase> {};

TEST_P(ValidateColumnValueTest, AcceptsNormalisedOrRefusesWithTheMessage) {
  const ValidateCase& c = GetParam();
  std::string text = c.typed;
  EXPECT_EQ(ValidateColumnValue(c.column, text, c.units), c.accepted != nullptr);
  EXPECT_EQ(text, c.Expected());
}

INSTANTIATE_TEST_SUITE_P(Catalogue, ValidateColumnValueTest, testing::ValuesIn(kValidateCases));

// The fire values of junctions and branches: Temperature, Conductivity and Diffusivity are
// numbers of any size, shown with their decimals but taken as typed; junction Methane is text of
// any kind, and the branches' rock temperature and methane emissions are not in the catalogue.
const ValidateCase kFireValueCases[] = {
    {"Avg Rock Temperature", kMetric, "1,5", "1,5"},
    {"Avg Rock Temperature", kMetric, "1000.5", "1000.5"},
    {"CH4 Emission Rate", kMetric, "abc", "abc"},
    {"CH4 Emission Per Unit Area", kImperial, "150", "150"},
    {"Methane", kMetric, "any text at all", "any text at all"},
    {"Methane", kMetric, "", ""},
    {"Methane", kMetric, "2.5", "2.5"},
    {"Methane", kImperial, "150", "150"},
    {"Temperature", kMetric, "1234.5678", "1234.5678"},
    {"Temperature", kImperial, "-68", "-68"},
    {"Temperature", kMetric, "1,5", kRefused, kNaN},
    {"Conductivity", kMetric, "-1", "-1"},
    {"Conductivity", kImperial, "abc", kRefused, kNaN},
    {"Diffusivity", kMetric, "0.00000258", "0.00000258"},
};

INSTANTIATE_TEST_SUITE_P(FireValues, ValidateColumnValueTest, testing::ValuesIn(kFireValueCases));

// The notes and the template name are no columns of the catalogue: any text passes its check,
// and the model refuses one longer than its field as it is stored.
TEST(ColumnCatalogue, NotesAndTemplateNamesHaveNoEntry) {
  for (const char* column : {"Note 1", "Note 2", "Note 3", "Note 4", "Template Name"}) {
    SCOPED_TRACE(column);
    std::string text(300, 'n');
    EXPECT_TRUE(ValidateColumnValue(column, text, kMetric));
    EXPECT_EQ(text, std::string(300, 'n'));
    EXPECT_EQ(GetColumnCaption(column, kMetric), "");
    EXPECT_EQ(GetColumnPrecision(column, kMetric), -1);
  }
}

// GTK may set a decimal-comma locale from the desktop: the checks and their normal forms stay.
class ValidateUnderDecimalComma : public test::DecimalCommaLocale {};

TEST_F(ValidateUnderDecimalComma, NormalisesWithAPoint) {
  for (const ValidateCase& c : kValidateCases) {
    std::string text = c.typed;
    EXPECT_EQ(ValidateColumnValue(c.column, text, c.units), c.accepted != nullptr) << c;
    EXPECT_EQ(text, c.Expected()) << c;
  }
}

struct CaptionCase {
  const char* column;
  int units;
  std::string caption;
  int precision;
};

TEST(ColumnCatalogue, CaptionsCarryTheUnitLineOfTheUnitSystem) {
  const std::string quantity = LoadResString(IDS_COL_QUANTITY);
  const std::string from = LoadResString(IDS_COL_FROM);
  ASSERT_FALSE(quantity.empty());
  const CaptionCase cases[] = {
      {"Quantity", kMetric, quantity + "\n" + LoadResString(IDS_UNIT_QUANTITY_METRIC), 2},
      {"Quantity", kImperial, quantity + "\n" + LoadResString(IDS_UNIT_QUANTITY_IMPERIAL), 2},
      {"Quantity", -1, quantity, -1},
      {"Quantity", 7, quantity, -1},
      {"Velocity", kImperial,
       LoadResString(IDS_COL_VELOCITY) + "\n" + LoadResString(IDS_UNIT_VELOCITY_IMPERIAL), 0},
      {"Diffusivity", kMetric, "", 9},
      {"Diffusivity", kImperial, "", 3},
      {"From", kMetric, from, -1},
      {"Calculated Resistance", kMetric,
       LoadResString(IDS_COL_CALCULATED_RESISTANCE) + "\n" +
           LoadResString(IDS_UNIT_RESISTANCE_METRIC),
       5},
      {"Shock Loss Factor", kMetric, LoadResString(IDS_COL_SHOCK_LOSS_FACTOR), -1},
      {"Methane", kMetric, LoadResString(IDS_COL_METHANE), -1},
      {"Temperature", kImperial, LoadResString(IDS_COL_TEMPERATURE), 2},
      {"Headloss", kImperial, LoadResString(IDS_COL_HEADLOSS), -1},
      {"Airflow", kMetric, "", 1},
      {"No Such Column", kMetric, "", -1},
  };
  for (const CaptionCase& c : cases) {
    EXPECT_EQ(GetColumnCaption(c.column, c.units), c.caption) << c.column << " " << c.units;
    EXPECT_EQ(GetColumnPrecision(c.column, c.units), c.precision) << c.column << " " << c.units;
  }
}

TEST(ColumnCatalogue, HoldsEveryColumnOnce) {
  // 89 columns. The fire contaminants table's two keys have no entry (they had one).
  EXPECT_EQ(ColumnCatalog().GetCount(), 89u);
  for (const char* column : {"Branch Number", "RecordID"})
    EXPECT_EQ(GetColumnCaption(column, -1), "") << column;
  // The program's own columns all have a caption, apart from the fire kernel's values.
  for (const char* column : {"Branch ID", "Equivelent Length", "Junction Number", "Lead Time"})
    EXPECT_FALSE(GetColumnCaption(column, -1).empty()) << column;
}

TEST(ColumnCatalogue, AMissingStringLeavesTheCaptionEmpty) {
  // Strings are read when the catalogue is built: without a resource module there are none.
  InstallResourceStrings(nullptr);
  CKTRColInfoMap catalog;
  BuildColumnCatalog(catalog);
  InstallResourceStrings(&GalvResString);
  EXPECT_EQ(catalog.GetCount(), 89u);
  EXPECT_EQ(catalog.GetCaption("Quantity", kMetric), "");
  EXPECT_EQ(catalog.GetPrecision("Quantity", kMetric), 2);
}

TEST(ColumnCatalogue, ALaterEntryReplacesAnEarlierOne) {
  CKTRColInfoMap catalog;
  auto first = std::make_unique<CKTRColInfoDouble>();
  first->m_nDecimalsMetric = 2;
  catalog.SetAt("Methane", std::move(first));
  auto text = std::make_unique<CKTRColInfoString>();
  text->m_strCaption = "Methane";
  EXPECT_TRUE(catalog.SetAt("Methane", std::move(text)));
  EXPECT_EQ(catalog.GetCount(), 1u);
  EXPECT_EQ(catalog.GetPrecision("Methane", kMetric), -1);
  std::string typed = "not a number";
  EXPECT_TRUE(catalog.Validate("Methane", typed, kMetric));
}

}  // namespace
}  // namespace galv
