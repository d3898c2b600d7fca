// The model document: the schema upgrade that brings every model to the current columns.
#include <array>
#include <string>
#include <string_view>

#include "document/fire_area.h"
#include "document/galvwin_doc.h"
#include "document/main_frame_services.h"
#include "document/model_tables.h"
#include "document/schema/later_columns.h"
#include "document/schema/model_tables.h"
#include "platform/dao/table_helpers.h"
#include "document/settings_names.h"
#include "document/transit_time_area.h"
#include "fantables/fan_curve_set.h"
#include "modeldb/branch_input_data_set.h"
#include "modeldb/branch_results_set.h"
#include "modeldb/branch_template_data_set.h"
#include "modeldb/color_ranges_set.h"
#include "modeldb/fan_input_data_set.h"
#include "modeldb/fan_results_set.h"
#include "modeldb/junction_data_set.h"
#include "modeldb/model_info_set.h"
#include "modeldb/new_field_flags.h"
#include "platform/dao/dao.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

// One table of the upgrade, its definition opened by name for as long as the object lives.
// Opening a table the file lacks raises the engine's exception (the open road refuses the file).
class TableUpgrade {
 public:
  TableUpgrade(CDaoDatabase& db, std::string_view table) : def_(&db), table_(table) {
    def_.Open(table);
  }

  short ColumnCount() const { return def_.GetFieldCount(); }

  // The probe of one column: present when the engine describes it.
  bool Has(const char* column) const {
    CDaoFieldInfo info;
    try {
      def_.GetFieldInfo(column, info, AFX_DAO_PRIMARY_INFO);
      return true;
    } catch (const CDaoException&) {
      return false;
    }
  }

  // Adds the column with its definition; a failure was shown and the run goes on.
  void Add(const char* column) {
    if (const ColumnDefinition* definition = FindModelColumn(table_, column)) Add(*definition);
  }
  void Add(const ColumnDefinition& definition) { CreateDaoField(def_, FieldInfoOf(definition)); }
  // Adds the column when its probe reports it missing; answers whether it was missing.
  bool AddIfMissing(const char* column) {
    if (Has(column)) return false;
    Add(column);
    return true;
  }

 private:
  CDaoTableDef def_;
  std::string table_;
};

constexpr const char* kHeatGasColumns[] = {"Diffusivity", "Conductivity", "CH4 Emission Rate",
                                           "CH4 Emission Per Unit Area", "Avg Rock Temperature"};
// The profile columns in the order they are added; branches also get In Atmosphere.
constexpr const char* kProfileColumns[] = {
    "Airway Profile", "Diameter", "Invert Height", "Width",  "Height", "Rib Height",
    "Arch Factor",    "Note 1",   "Note 2",        "Note 3", "Note 4", "Excluded"};
constexpr const char* kProfileSwitches[] = {"Auto Area", "Auto Rib Height"};

// BranchData as first created has 22 columns; 27 once its heat and gas columns exist.
constexpr short kBranchColumnsWithHeatGas = 27;
// JunctionData and FixedQData as first created.
constexpr short kFirstJunctionColumns = 8;
constexpr short kFirstFixedQColumns = 14;

void AddProfileColumns(TableUpgrade& table, bool withInAtmosphere) {
  for (const char* column : kProfileColumns) table.Add(column);
  if (withInAtmosphere) table.Add("In Atmosphere");
  for (const char* column : kProfileSwitches) table.Add(column);
}

}  // namespace

void CGalvwinDoc::UpgradeDatabase() {
  UpgradeBranchTable();
  if (CreateBranchTemplateDataTable(*m_pDatabase)) SetModifiedFlag(true);
  UpgradeTemplateTable();
  UpgradeJunctionTable();
  UpgradeFanCurveTable();
  UpgradeFanAndResultTables();
  AddVelocityColourRanges();
  if (TransitTimes().CreateOKARSequenceListsTable()) SetModifiedFlag(true);
  LoadGridPrinter();
  UpgradeFireTables();
}

void CGalvwinDoc::UpgradeBranchTable() {
  unsigned flags = 0;
  bool added = false;
  {
    TableUpgrade branches(*m_pDatabase, "BranchData");
    if (branches.ColumnCount() < kBranchColumnsWithHeatGas) {
      for (const char* column : kHeatGasColumns) branches.Add(column);
      flags = NEWFIELDS_HEAT_GAS;
      added = true;
    }
    // The groups that change what the model computes mark it modified.
    auto addComputing = [&](const char* probe, std::initializer_list<const char*> columns,
                            unsigned bit) {
      if (branches.Has(probe)) return;
      for (const char* column : columns) branches.Add(column);
      SetModifiedFlag(true);
      flags |= bit;
      added = true;
    };
    addComputing("Area Entry", {"Area Entry"}, NEWFIELDS_AREA_ENTRY);
    addComputing("Shock Resistance Entry", {"Shock Resistance Entry", "Shock Resistance"},
                 NEWFIELDS_SHOCK);
    // The factor alone takes its column's default: the shock pass would also reset the shock
    // resistances of a file that has them.
    addComputing("Shock Loss Factor", {"Shock Loss Factor"}, 0);
    addComputing("GroupID", {"GroupID"}, NEWFIELDS_GROUP);
    if (branches.AddIfMissing("Display Parameter")) {
      flags |= NEWFIELDS_DISPLAY_PARAMETER;
      added = true;
    }
    if (!branches.Has("Airway Profile")) {
      AddProfileColumns(branches, true);
      flags |= NEWFIELDS_PROFILE;
      added = true;
    }
  }
  if (!added) return;
  if (CBranchInputDataSet* set = Tables().GetBranchInputDataSet())
    set->SetDefaultsForNewFields(flags);
}

void CGalvwinDoc::UpgradeTemplateTable() {
  bool added = false;
  {
    TableUpgrade templates(*m_pDatabase, "BranchTemplateData");
    added = templates.AddIfMissing("Apply");
    templates.AddIfMissing("Template Name");
  }
  unsigned flags = 0;
  {
    TableUpgrade templates(*m_pDatabase, "BranchTemplateData");
    if (templates.AddIfMissing("GroupID")) {
      SetModifiedFlag(true);
      flags |= NEWFIELDS_GROUP;
      added = true;
    }
    if (templates.AddIfMissing("Display Parameter")) {
      flags |= NEWFIELDS_DISPLAY_PARAMETER;
      added = true;
    }
    if (!templates.Has("Airway Profile")) {
      AddProfileColumns(templates, false);
      flags |= NEWFIELDS_PROFILE;
      added = true;
    }
    if (!templates.Has("Apply2")) {
      templates.Add("Apply2");
      for (const char* column : kHeatGasColumns) templates.Add(column);
      flags |= NEWFIELDS_HEAT_GAS;
      added = true;
    }
  }
  // Flags may be 0 when only the apply mask was added.
  if (!added) return;
  if (CBranchTemplateDataSet* set = Tables().GetBranchTemplateDataSet())
    set->SetDefaultsForNewFields(flags);
}

void CGalvwinDoc::UpgradeJunctionTable() {
  bool added = false;
  {
    TableUpgrade junctions(*m_pDatabase, "JunctionData");
    if (junctions.ColumnCount() <= kFirstJunctionColumns) {
      for (const char* column : {"Temperature", "Methane", "In Atmosphere"}) junctions.Add(column);
      added = true;
    }
    // Visible and Row take their column defaults; the junctions' values need no pass.
    junctions.AddIfMissing("Visible");
    junctions.AddIfMissing("Row");
  }
  if (!added) return;
  if (CJunctionDataSet* set = Tables().GetJunctionDataSet()) set->SetDefaultsForNewFields();
}

void CGalvwinDoc::UpgradeFanCurveTable() {
  CModelInfoSet* info = Tables().GetModelInfoSet();
  const int units = info ? info->GetUnits() : 0;
  // The densities of older curves are those of the model's unit system.
  const std::string density = units == 1 ? StringPrintf("%2.1f", CFanCurveSet::kMetricDensity)
                                         : StringPrintf("%4.3f", CFanCurveSet::kImperialDensity);
  const std::string frequency = StringPrintf("%d", CFanCurveSet::kDefaultFrequency);
  unsigned densityFlags = 0;
  {
    TableUpgrade curves(*m_pDatabase, "FanCurveData");
    auto addWithDefault = [&](const char* column, const std::string& defaultText) {
      const ColumnDefinition* definition = FindModelColumn("FanCurveData", column);
      if (definition == nullptr) return;
      ColumnDefinition withDefault = *definition;
      withDefault.defaultValue = defaultText.c_str();
      curves.Add(withDefault);
    };
    if (!curves.Has("Original Air Density")) {
      addWithDefault("Original Air Density", density);
      addWithDefault("Actual Air Density", density);
      addWithDefault("Original Frequency", frequency);
      addWithDefault("Actual Frequency", frequency);
      densityFlags = CFanCurveSet::kDensityDefaultsMeasured;
    }
    if (!curves.Has("Saved Air Density")) {
      addWithDefault("Saved Air Density", density);
      addWithDefault("Saved Frequency", frequency);
      densityFlags |= CFanCurveSet::kDensityDefaultsSaved;
    }
  }
  if (densityFlags == 0) return;
  if (CFanCurveSet* set = Tables().GetFanCurveSet()) set->FillDensityDefaults(units, densityFlags);
}

void CGalvwinDoc::UpgradeFanAndResultTables() {
  // Every missing column of the group is added (each probe decides for its own column).
  auto addMissing = [&](const char* table, std::initializer_list<const char*> columns) {
    TableUpgrade upgrade(*m_pDatabase, table);
    bool added = false;
    for (const char* column : columns) added |= upgrade.AddIfMissing(column);
    return added;
  };
  bool fanStatusAdded = false;
  bool motorPowerAdded = false;
  {
    TableUpgrade fans(*m_pDatabase, "FanData");
    fanStatusAdded = fans.AddIfMissing("Fan Status");
    motorPowerAdded = fans.AddIfMissing("Motor Power");
    fans.AddIfMissing("BranchID");
  }
  // The pass writes the fans' status and motor power, values the user sets: it runs only for a
  // file that had neither, never over values a file already holds.
  if (fanStatusAdded && motorPowerAdded)
    if (CFanInputDataSet* set = Tables().GetFanInputDataSet()) set->SetDefaultsForNewFields();
  if (addMissing("FanResults", {"Input Power", "BranchID", "Fan Status"}))
    if (CFanResultsSet* set = Tables().GetFanResultsSet()) set->SetDefaultsForNewFields();
  {
    TableUpgrade fixedQs(*m_pDatabase, "FixedQData");
    if (fixedQs.ColumnCount() <= kFirstFixedQColumns) fixedQs.Add("Operating Cost");
  }
  if (addMissing("BranchResults", {"Velocity"}))
    if (CBranchResultsSet* set = Tables().GetBranchResultsSet()) set->SetDefaultsForNewFields();
}

void CGalvwinDoc::AddVelocityColourRanges() {
  CColorRangesSet* ranges = Tables().GetColorRangesSet();
  if (ranges == nullptr) return;
  std::array<double, 1> maxima{};
  std::array<std::uint8_t, 1> colours{};
  if (ranges->GetRanges("Velocity", maxima, colours)) return;
  constexpr double kVelocityMaxima[] = {0.0, 1.0, 10.0, 100.0, 1000.0, 5000.0};
  ranges->AddParameter("Velocity", kVelocityMaxima);
}

// The stored printer; a model without one records it when a printer is first needed
// (galvwin_doc.h).
void CGalvwinDoc::LoadGridPrinter() {
  if (gridPrinterPending_) return;
  gridPrinterPending_ = !GetMiscString(settings::kGridPrinter, m_strGridPrinterName, nullptr);
}

// The pending item takes the system's default printer, as the upgrade's step stores it: the
// system is asked once (the item is no longer pending); with a default printer the item is added
// with its name, which becomes the grid printer and the saved printer; without one nothing is
// stored.
void CGalvwinDoc::RecordGridPrinter() {
  if (!gridPrinterPending_) return;
  gridPrinterPending_ = false;
  std::string printer;
  if (!MainFrame().GetDefaultPrinterName(printer)) return;
  GetMiscString(settings::kGridPrinter, m_strGridPrinterName, &printer);
  m_strSavedPrinterName = printer;
}

std::string& CGalvwinDoc::GridPrinterName() {
  RecordGridPrinter();
  return m_strGridPrinterName;
}

const std::string& CGalvwinDoc::SavedPrinterName() {
  RecordGridPrinter();
  return m_strSavedPrinterName;
}

void CGalvwinDoc::OnMiscItemUse(std::string_view name) {
  if (name == settings::kGridPrinter) RecordGridPrinter();
}

void CGalvwinDoc::UpgradeFireTables() {
  {
    TableUpgrade parameters(*m_pDatabase, "Sorva CC Parameters");
    parameters.AddIfMissing("Allowable Error");
  }
  Fire().CreateSorvaCommonTable();
  {
    TableUpgrade phases(*m_pDatabase, "SorvaPhaseData");
    if (!phases.Has("Airway Backflow")) {
      phases.Add("Airway Backflow");
      phases.Add("Airway Recirculation");
    }
  }
  Fire().CreateSorvaPhaseTable();
}

}  // namespace galv
