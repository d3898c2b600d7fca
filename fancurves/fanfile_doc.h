#pragma once
// The document of one fan-curve file (".fdb"): a library of fan curves kept apart from any
// model, a database of its own with the curve headers ([FanCurveData]), one point table per
// curve, the settings ([MiscData], item "Units") and the print settings table
// ([PageSetupData]). Like the model document it never edits the user's file: it works on a
// working copy and writes it back on save (document/working_copy.h), so a failed save leaves
// the file as it was.
//
// The document also reads the legacy archives (a ".fan" archive opens as a new, untitled file;
// an older fan database is imported into an open file), and gives its view and the curve
// editor's exchange with files the operations on curves. The windows stay thin: the editor is
// opened through the dialog seam over FanCurveDialogData (IDD_FAN_CURVE), the units question
// over SelectUnitsDialogData (IDD_SELECT_UNITS); file pickers belong to the windows, which hand
// the chosen path to the document.
//
// Tests: tests/fancurves/fanfile_doc_test.cpp, fanfile_curves_test.cpp,
// legacy_import_test.cpp.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fs/working_folder.h"
#include "platform/dao/dao_database.h"
#include "platform/docview/document.h"

namespace galv {

class CFanCurvePointTableSet;
class CFanCurveSet;
class CMiscDataSet;
class CPageSetupSet;
struct CPageSetupDlgData;
struct FanCurveDialogData;
struct PageSettings;

class CFanfileDoc : public CDocumentBase {
 public:
  // The settings item that holds the file's unit system.
  static constexpr std::string_view kUnitsItem = "Units";

  // No database: the new and open roads make the working copy and open it.
  CFanfileDoc();
  // Closes the recordsets and the database, then removes the working copy.
  ~CFanfileDoc() override;

  // ==== New, open, save and close (fanfile_doc_files.cpp) ======================================
  // A new, empty file on a working copy: its tables, the units question (preset imperial; the
  // answer, or the preset after Cancel, becomes the file's unit system) and "Units". The new
  // file is modified. False (nothing left) when the copy or the database cannot be made.
  bool OnNewDocument();
  // Opens a fan-curve file through a working copy; the endings are compared as they are
  // written: ".fan" imports a legacy archive into a new, untitled file; anything but ".fdb"
  // is refused with IDS_FILE_TYPE_UNKNOWN; a file that cannot be opened for reading and writing
  // with IDS_FILE_OPEN_FAILED and the system's reason; a file that is no database (an older fan
  // database shares the ending) with IDS_NOT_A_FAN_CURVE_DATABASE; a database without a curve
  // table with IDS_NOT_A_FAN_CURVE_FILE; a damaged one with the engine's description, or with
  // IDS_MODEL_FILE_DAMAGED and the damage when the engine opens it but its check fails. Every
  // message names the file, never its working copy. Then the unit system is read ("Units", added with the current
  // one when missing), the curve table is upgraded (which does not mark the document) and the
  // path becomes the document's. Unmodified afterwards.
  bool OnOpenDocument(const std::filesystem::path& path);
  // Writes the open database into the file at path (SaveWorkingCopy: the views are told the
  // database closes and reopens, the connection stays open); a failed save is shown, leaves the
  // file as it was and the document modified.
  bool OnSaveDocument(const std::filesystem::path& path);
  // Save (to the document's path, asking for one when it has none) and Save As (always asks);
  // both then redraw the views. Answer whether the file was saved.
  bool OnFileSave();
  bool OnFileSaveAs();
  // Whether the document may close; a modified one asks Yes (save) / No / Cancel.
  bool SaveModified();
  // Switches the main frame back to its default bars and clears the modified flag.
  void OnCloseDocument();

  // ==== Working copy and database (fanfile_doc_files.cpp) =====================================
  // Makes the working copy: a copy of source (copySource) or only its path. False after a
  // message.
  bool CreateTempFile(const std::filesystem::path& source, bool copySource);
  const std::filesystem::path& GetWorkingCopyPath() const { return m_workingCopyPath; }
  // Creates the database at path with the tables FanCurveData, MiscData and PageSetupData; the
  // document is then modified. False after a message, with no database and no file left.
  bool CreateDatabase(const std::filesystem::path& path);
  // Creates (create) or opens exclusively the database at path, closing the one open before.
  // False after the engine's description, which names shownAs in place of path when given (the
  // user's file in place of its working copy).
  bool OpenDatabase(const std::filesystem::path& path, bool create,
                    const std::filesystem::path& shownAs = {});
  // Drops both recordsets, then closes the database.
  void CloseDatabase();
  CDaoDatabase* GetDatabase() const { return m_pDatabase.get(); }

  // The header and settings sets: created on the open database at first use, the same object
  // until the database closes or a save drops them (views fetch them again on
  // HINT_DATABASE_REOPENED). Null after the engine's description when the table cannot be
  // opened.
  CFanCurveSet* GetFanCurveSet();
  CMiscDataSet* GetMiscDataSet();
  CPageSetupSet* GetPageSetupSet();

  // ==== Settings (fanfile_doc.cpp) =============================================================
  // An integer item of [MiscData]: value := the item's text read as an integer. With
  // addIfMissing a missing item is added with the caller's value (not marking the document).
  bool GetMiscInt(std::string_view name, int& value, bool addIfMissing);
  // Writes the value ("%d"), adding the item when missing; true (and the document modified)
  // when the stored text changed or the item was added.
  bool SetMiscInt(std::string_view name, int value);
  // 1 metric, 0 imperial.
  int GetUnits() const { return m_nUnits; }
  // Takes the unit system and writes "Units"; true when the item changed.
  bool SetUnits(int units);
  // The unit system that an open takes when the file has no "Units" item.
  void PresetUnits(int units) { m_nUnits = units; }
  // Adds the columns an older curve table lacks and fills them for the file's unit system.
  void UpgradeFanCurveTable();

  // ==== Page setup (fanfile_doc.cpp) ===========================================================
  // The file keeps the print settings of its view under the view's name, as model files keep
  // theirs; a view never set up gets the table's defaults, and nothing is written until its page
  // is set up. GetPageSetup and FillPageSetupDialog answer 1, or -1 when the table cannot be
  // read; StorePageSetup (after OK of the page-setup dialog) writes the dialog's values and
  // marks the document modified: 1, or -1.
  int GetPageSetup(std::string_view viewName, PageSettings& settings);
  int FillPageSetupDialog(std::string_view viewName, CPageSetupDlgData& dialog);
  int StorePageSetup(std::string_view viewName, const CPageSetupDlgData& dialog);

  // ==== Point tables (fanfile_doc.cpp) =========================================================
  // Creates an empty point table (the program's own form of name only); the document is then
  // modified. False after a message.
  bool CreatePointTable(std::string_view tableName);
  // Drops a table; the document is then modified. False after a message.
  bool DropTable(std::string_view tableName);
  // Opens a curve's point table for the caller, who owns it: upgraded first when it lacks
  // [Efficiency] (its points then get 65). Null for an empty name, or after a message.
  std::unique_ptr<CFanCurvePointTableSet> OpenPointTable(std::string_view tableName);

  // ==== Curves (fanfile_doc_curves.cpp) ========================================================
  // Database failures inside these operations are shown; the operation then changes nothing.
  //
  // A new curve (header and empty point table, [Row] -1); the document is modified. -1 when it
  // could not be made: then there is neither header nor table.
  std::int32_t AddCurve();
  // Removes a curve's point table and header; the document is modified. False when there is
  // no such curve.
  bool DeleteCurve(std::int32_t curveId);
  // Stores a cell of the file view ("Fan Name", "Fan Setting", "Comments", "Original Density",
  // "Actual Density"); the document is modified when a field was stored.
  bool SetCurveField(std::string_view column, std::int32_t curveId, std::string_view text);
  // The curves in display order ([Row] renumbered 1..n on the way; not a change of the file).
  bool GetCurveIDs(std::vector<std::int32_t>& ids);
  // Gives the curves the display order of ids (every curve of the file, as the view lists
  // them); true (and the document modified) when the order changed.
  bool SetCurveOrder(const std::vector<std::int32_t>& ids);
  // For printing: the names, the number of points and the points' texts (quantity order).
  bool GetCurveNames(std::int32_t curveId, std::string& name, std::string& setting,
                     std::string& comments);
  std::int32_t GetPointCount(std::int32_t curveId);
  bool GetPointStrings(std::int32_t curveId, std::vector<std::string>& pressures,
                       std::vector<std::string>& quantities, std::vector<std::string>& efficiencies,
                       std::vector<std::string>& descriptions);

  // The curve editor in fan-file mode. NewCurve: an empty curve at the file's unit system
  // (1.2 kg/m³ and 60 Hz in a metric file, the editor's 0.075 lb/ft³ and 60 Hz otherwise);
  // after OK it is stored as a new curve and its id answered, -1 when cancelled. EditCurve: the
  // stored curve, stored again after OK; false when cancelled.
  std::int32_t NewCurve();
  bool EditCurve(std::int32_t curveId);
  // The editor's data for a curve: the file's unit system, fan-file mode, and for an id above
  // 0 the header and points.
  bool LoadCurveIntoDlg(std::int32_t curveId, FanCurveDialogData& dialog);
  // Stores an accepted editor (change state FAN_CURVE_EDITED; anything else stores nothing and
  // answers true): for the id -1 a new curve first (the id becomes its id), then the header
  // and the points, all in one transaction. False when nothing could be stored.
  bool StoreCurveFromDlg(std::int32_t& curveId, const FanCurveDialogData& dialog);

  // ==== Legacy archives (fanfile_doc_legacy.cpp) ===============================================
  // A ".fan" archive into this new document: the archive is read whole first (a damaged one is
  // refused with a message and nothing is made), then the new-file step, the second units
  // question of archives before version 1001, and the curves, each with its points, in file
  // order. The archive's unit system becomes the file's ("Units" included). The document is
  // marked imported (the view makes it untitled).
  bool ImportFanFile(const std::filesystem::path& path);
  // An older fan database appended to this open file: read whole first (a damaged file, or a
  // fan-curve file of the current kind, is refused with a message and nothing is added; one
  // whose count of curves is 0 or below adds nothing and says nothing), then every curve in one
  // transaction, converted to the file's unit system, and the views are redrawn. False when
  // the file could not be read.
  bool ImportFanDatabase(const std::filesystem::path& path);
  // Whether the document was made from a ".fan" archive and not yet shown.
  bool IsImported() const { return m_bImported; }
  // The first showing of an imported document: it loses its path and takes the untitled
  // title, so that the first save asks for a name. Nothing for another document.
  void MakeUntitledIfImported(const std::string& untitledTitle);

 private:
  template <class T>
  T* GetSet(std::unique_ptr<T>& slot);
  std::unique_ptr<CFanCurvePointTableSet> OpenCurvePoints(std::int32_t curveId);
  // Runs the editor over dialog and stores it after OK; false when cancelled.
  bool RunEditor(std::int32_t& curveId, FanCurveDialogData& dialog);
  // Save to target, asking for a path when it is empty.
  bool DoSave(std::filesystem::path target);
  // The working copy, its folder and its database are dropped (a failed new or open).
  void DiscardWorkingCopy();
  // Drops the recordsets; they are created again at first use.
  void DropRecordsets();

  int m_nUnits = 0;
  std::unique_ptr<CDaoDatabase> m_pDatabase;
  WorkingFolder m_workingFolder;
  std::filesystem::path m_workingCopyPath;
  std::unique_ptr<CFanCurveSet> m_pFanCurveSet;
  std::unique_ptr<CMiscDataSet> m_pMiscDataSet;
  std::unique_ptr<CPageSetupSet> m_pPageSetupSet;
  bool m_bImported = false;
};

}  // namespace galv
