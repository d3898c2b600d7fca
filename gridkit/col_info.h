#pragma once
// Column descriptors: what every grid of the program knows about a column by its name (as a rule
// the database field it shows). A descriptor gives the header caption with the unit label of the
// model's unit system, the decimals a value is shown with, and the check of a typed value, which
// also rewrites an accepted number into its normal form. The catalogue maps column names to
// descriptors; the application builds it once (column_catalog.h) and reads it ever after.
//
// Units: 1 metric, 0 imperial; any other value gives captions without a unit line, no decimals,
// and the imperial limits. Numbers are read and written without regard to the process locale.
//
// Cases: tests/tableviews/column_catalog_test.cpp.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace galv {

// A column whose cells the view itself formats and checks (identifiers, choice lists).
class CKTRColInfo {
 public:
  virtual ~CKTRColInfo() = default;

  // True when the text is acceptable, possibly rewritten into its normal form; false when it is
  // not, with the text replaced by the message to show. The base accepts everything unchanged.
  virtual bool Validate(std::string& text, int units) const;
  // The decimals to show a value with; -1 when the descriptor gives none.
  virtual int GetPrecision(int units) const;
  // The caption, with "\n" and the unit label of the unit system when that label is not empty.
  std::string GetCaption(int units) const;

  std::string m_strCaption;
  std::string m_strMetricUnits;
  std::string m_strImperialUnits;
};

// A real-valued column. Equal minimum and maximum (both 0 by default) mean no range check and no
// rewriting; decimals -1 mean no rewriting.
class CKTRColInfoDouble : public CKTRColInfo {
 public:
  bool Validate(std::string& text, int units) const override;
  int GetPrecision(int units) const override;

  double m_dMinMetric = 0.0;
  double m_dMinImperial = 0.0;
  double m_dMaxMetric = 0.0;
  double m_dMaxImperial = 0.0;
  int m_nDecimalsMetric = -1;
  int m_nDecimalsImperial = -1;
};

// An integer column; equal limits mean no range check. The text is never rewritten.
class CKTRColInfoLong : public CKTRColInfo {
 public:
  bool Validate(std::string& text, int units) const override;

  std::int32_t m_nMinMetric = 0;
  std::int32_t m_nMinImperial = 0;
  std::int32_t m_nMaxMetric = 0;
  std::int32_t m_nMaxImperial = 0;
};

// A text column of at most m_nMaxLength characters (-1: any length).
class CKTRColInfoString : public CKTRColInfo {
 public:
  bool Validate(std::string& text, int units) const override;

  int m_nMaxLength = -1;
};

// The catalogue: descriptors by column name (exact, case-sensitive), owned by the map.
class CKTRColInfoMap {
 public:
  // Stores the descriptor under the name, replacing (and deleting) an earlier one. True.
  bool SetAt(std::string name, std::unique_ptr<CKTRColInfo> info);
  // The descriptor of the name, or null.
  const CKTRColInfo* Lookup(std::string_view name) const;
  std::size_t GetCount() const { return map_.size(); }

  // Empty for a name that is not in the catalogue.
  std::string GetCaption(std::string_view name, int units) const;
  // -1 for a name that is not in the catalogue.
  int GetPrecision(std::string_view name, int units) const;
  // True with the text unchanged for a name that is not in the catalogue.
  bool Validate(std::string_view name, std::string& text, int units) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const {
      return std::hash<std::string_view>()(name);
    }
  };
  std::unordered_map<std::string, std::unique_ptr<CKTRColInfo>, NameHash, std::equal_to<>> map_;
};

}  // namespace galv
