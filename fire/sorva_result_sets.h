#pragma once
// Recordsets of the fire results ([SorvaBasicData], [SorvaTempConcData], [SorvaFumeFrontData],
// [SorvaHeatSourcesData], [SorvaCommonData]; the phase table, the fans and the tables only the
// listing parser writes have files of their own). Values are in the kernel's imperial units; a
// loader or getter converts to metric only where it says so, when asked with units 1.
//
// Tests: tests/fire/sorva_result_sets_test.cpp, tests/fire/sorva_parser_sets_test.cpp.
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "fire/fire_dialog_data.h"
#include "fire/fire_result_containers.h"
#include "modeldb/model_recordset.h"

namespace galv {

class SqliteStatement;

// What every fire result recordset shares.
class CSorvaResultSet : public CModelRecordset {
 public:
  // Deletes every row of the table, whatever filter a load left set (the filter is cleared).
  // 1, or 0 when the set cannot be requeried afterwards.
  int DeleteAll();
  // Whether the table holds a row at all (a filter a load left is dropped first).
  bool HasRows();

  // Adds a row from the listing parser's pairs of column names and value texts, taken up to the
  // shorter list. A name that is one of the table's columns (exactly, the key excepted) gives
  // that column its value: a whole-number column the text's leading integer, a number column
  // its leading number (0 when there is none, or when it is not finite), a text column the text
  // itself; a later pair of the same name wins. Other names are passed over, and a column no
  // pair names keeps its default. The new row is current; answers its key (0 for a table
  // without one).
  std::int32_t AddFromParser(const std::vector<std::string>& names,
                             const std::vector<std::string>& values);

 protected:
  using CModelRecordset::CModelRecordset;

  // The column a name of the parser's pairs gives a value to: the column of that name (exactly),
  // the key excepted; null for any other name.
  virtual ModelColumn* ParserColumn(const std::string& name);
  // Drops a filter a load left (the set then holds every row); false when the set cannot be
  // requeried.
  bool ClearFilter();
  // Makes current the first row that meets the criterion, searching the whole table (a filter a
  // load left is cleared first); at once when the current row already meets it (current).
  bool FindRow(bool current, const std::string& criterion);
  // Filters the set to one time index, sorted by sortColumn, and requeries; false when the
  // table is empty or the set cannot be requeried.
  bool FilterToTimeIndex(std::int32_t timeIndex, const char* sortColumn);
  // Reads the rows of one time index, sorted by sortColumn (then as stored), into the members,
  // visit() after each: one query by the table's time-step index, the set itself neither
  // filtered nor requeried (a filter a load left is cleared first). False, nothing read, when the
  // table is empty or the set cannot be requeried.
  bool ReadRowsAtTimeIndex(std::int32_t timeIndex, const char* sortColumn,
                           const std::function<void()>& visit);
  // One row of ReadColumnsAtTimeIndex: its columns numbered in the order they were named, each
  // read as a bound member of its kind reads it (NULL as 0).
  class TimeIndexRow {
   public:
    explicit TimeIndexRow(const SqliteStatement& row) : row_(row) {}
    // A whole number as a 32-bit member holds it (3349 for one beyond), a real number, and a
    // Yes/No value as 1 or 0.
    std::int32_t Whole(int column) const;
    double Real(int column) const;
    int Flag(int column) const;

   private:
    const SqliteStatement& row_;
  };
  // Reads only the named columns of the rows of one time index, sorted by sortColumn (then as
  // stored), straight from the table: one query by the table's time-step index, visit() for each
  // row; the set itself (its members, its current row, its filter) is left as it was.
  void ReadColumnsAtTimeIndex(std::int32_t timeIndex, std::span<const std::string_view> columns,
                              std::string_view sortColumn,
                              const std::function<void(const TimeIndexRow&)>& visit);
  // The keys of the rows of one time index appended to ids, in key order (the set stays
  // filtered to that index).
  void AppendKeysAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex,
                             const char* keyColumn);
  // The bound member of the row with that key (the row is then current); -1 when none.
  std::int32_t ValueOfRow(std::int32_t key, const std::int32_t& member);
};

class CSorvaBscDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaBscDataSet(CDaoDatabase* pDatabase);
  // One record per row into the map (a record already under the key is replaced); 0 when the
  // table is empty, else 1.
  int LoadBasicData(SorvaCommonMap& map);

  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  short m_nType = 0;
  double m_dResistance = 0.0;
  double m_dAirflow = 0.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
};

class CSorvaTncDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaTncDataSet(CDaoDatabase* pDatabase);
  // An empty element 0, then one record per row (its From and To too); 0 when the table is
  // empty (array untouched), else 1.
  int LoadAll(SorvaPhaseArray& array);

  std::int32_t m_nTncID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  std::string m_strTimeUnits;
  double m_dAirflow = 0.0;
  double m_dDeltaQ = 0.0;
  double m_dAvgTemp = 0.0;
  double m_dTempAtEnd = 0.0;
  double m_dFumes = 0.0;
  double m_dMethane = 0.0;
  double m_dHeadloss = 0.0;
};

class CSorvaFfdDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaFfdDataSet(CDaoDatabase* pDatabase);
  // One record per row; with units 1 the position in metres and the temperature in °C. 1.
  int LoadFumeFronts(std::vector<CFumeFrontData>& out, int units);
  // Makes the front of the airway at the time index current (at once when it is); false when
  // there is none.
  bool FindAtTimeIndex(std::int32_t airwayId, std::int32_t timeIndex);
  // The front into the dialog in the model's units (ToModelUnits: with units 1 the position in
  // metres and the temperature in °C); false, the dialog untouched, when there is none.
  bool GetFumeFrontAt(std::int32_t airwayId, std::int32_t timeIndex, FumeFrontDialogData& dialog,
                      int units);
  // The row ids of the fronts of a time index appended to ids; the airway of a row (-1 when
  // there is no such row).
  void GetIDsAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex);
  std::int32_t GetAirwayID(std::int32_t rowId);

  std::int32_t m_nFfdID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  double m_dPosition = 0.0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dMethane = 0.0;
};

class CSorvaHsdDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaHsdDataSet(CDaoDatabase* pDatabase);
  // The parser's "Airflow" fills [AirFlow]; its own name "AirFlow" is passed over.
  ModelColumn* ParserColumn(const std::string& name) override;
  // One record per row; with units 1 the temperature in °C. 1.
  int LoadHeatSources(std::vector<CHeatData>& out, int units);
  // As for the fume fronts.
  void GetIDsAtTimeIndex(std::vector<std::int32_t>& ids, std::int32_t timeIndex);
  std::int32_t GetAirwayID(std::int32_t rowId);

  std::int32_t m_nHsdID = 0;
  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nTimeIndex = 0;
  std::int32_t m_nElapsedTime = 0;
  double m_dAirFlow = 0.0;
  double m_dTemp = 0.0;
  double m_dFume = 0.0;
  double m_dO2Left = 0.0;
  double m_dHeatInput = 0.0;
};

class CSorvaCommonDataSet : public CSorvaResultSet {
 public:
  explicit CSorvaCommonDataSet(CDaoDatabase* pDatabase);
  // Adds a row holding the record's values.
  void AddFromData(const CSorvantaData& data);
  // One record per row into the map under the low 16 bits of its airway (a record already under
  // the key is replaced); the number of rows loaded.
  int LoadIntoMap(SorvaCommonMap& map);

  std::int32_t m_nAirwayID = -1;
  std::int32_t m_nFrom = 0;
  std::int32_t m_nTo = 0;
  std::uint8_t m_byType = 0;
  double m_dResistance = 0.0;
  double m_dAirflow = 0.0;
  double m_dLength = 0.0;
  double m_dArea = 0.0;
  double m_dPerimeter = 0.0;
  double m_dCH4Prod = 0.0;
  double m_dConductivity = 0.0;
  double m_dDiffusivity = 0.0;
  double m_dElevDiff = 0.0;
  double m_dRockTemp = 0.0;
  double m_dHeadloss = 0.0;
};

}  // namespace galv
