/*
 * Copies a single fan curve between the curve editor's data and a fan-curve file, in either
 * direction. An exchange opens a CFanfileDoc of its own, asks about differing units, runs the
 * selection dialog over an existing file's curves and converts densities and points between the
 * unit systems. Loading fills a copy of the editor's data that replaces the original as the last
 * step. Saving changes the database inside one RunDatabaseStep and only then has the document
 * write the target file.
 */
#include "fancurves/curve_exchange.h"

#include <cerrno>

#include "document/document_strings.h"
#include "platform/text/format_string.h"
#include "document/model_file/working_copy.h"
#include "fancurves/database_step.h"
#include "fantables/fan_curve_dialog_ids.h"
#include "fantables/fan_curve_grid.h"
#include "fantables/fan_curve_point_table_set.h"
#include "fantables/fan_curve_set.h"
#include "fantables/fan_curve_strings.h"
#include "fantables/fan_laws.h"
#include "fancurves/fanfile_doc.h"
#include "fancurves/select_fan_curve_dialog_data.h"
#include "fancurves/select_fan_curve_dialog_rules.h"
#include "platform/fs/regular_file.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {

enum class FileKind { kFanCurveFile, kLegacyArchive, kUnknown };

// By the ending as the file dialog gives it (without the dot), compared as written.
FileKind KindOf(const std::filesystem::path& file) {
  // extension() keeps the dot and the comparison minds case, so "a.fdb" is a fan-curve file while
  // "a.FDB" is kUnknown.
  const std::string ending = file.extension().string();
  if (ending == ".fan") return FileKind::kLegacyArchive;
  if (ending == ".fdb") return FileKind::kFanCurveFile;
  return FileKind::kUnknown;
}

bool RefuseKind(FileKind kind) {
  if (kind == FileKind::kFanCurveFile) return false;
  AfxMessageBox(kind == FileKind::kLegacyArchive ? IDS_EXCHANGE_LEGACY_ARCHIVE
                                                 : IDS_FILE_TYPE_UNKNOWN);
  return true;
}

// Differing units are announced; false when the user cancels.
bool AcceptUnits(int fileUnits, int editorUnits) {
  return fileUnits == editorUnits ||
         AfxMessageBox(IDS_UNITS_DIFFER, MB_OKCANCEL | MB_ICONQUESTION) == IDOK;
}

void ReportLimitedValues(int clamps) {
  if (clamps <= 0) return;
  Host().MessageBox(FormatString1(LoadResString(IDS_VALUES_LIMITED), FormatInt(clamps)),
                    MB_OK | MB_ICONEXCLAMATION, IDS_VALUES_LIMITED);
}

// The fan laws take the dialog's values only above 0; a refusal is shown.
bool CheckSelectedValues(const SelectFanCurveDialogData& select) {
  unsigned refusal = FanLawValuesRefusal(select.originalDensity, select.originalFrequency);
  if (refusal == 0) refusal = FanLawValuesRefusal(select.actualDensity, select.actualFrequency);
  if (refusal == 0) return true;
  AfxMessageBox(refusal, MB_OK | MB_ICONEXCLAMATION);
  return false;
}

// The selection dialog's densities (in the editor's units already) and frequencies.
void TakeSelectedValues(const SelectFanCurveDialogData& select, FanCurveDialogData& editor) {
  editor.originalDensity = select.originalDensity;
  editor.actualDensity = select.actualDensity;
  editor.originalFrequency = select.originalFrequency;
  editor.actualFrequency = select.actualFrequency;
}

// Runs the selection dialog over the file's curves, their densities in the editor's units; false
// when it was cancelled.
bool SelectCurve(CFanfileDoc& file, bool saveMode, int editorUnits,
                 SelectFanCurveDialogData& select) {
  // FillSelectFanCurveDialog has no units parameter, so the units must be in the data before the
  // call.
  select.saveMode = saveMode;
  select.units = editorUnits;
  FillSelectFanCurveDialog(file, select);
  return DoModalDialog(IDD_SELECT_FAN_CURVE, select) == IDOK;
}

}  // namespace

bool LoadCurveFromFanFile(FanCurveDialogData& editor, const std::filesystem::path& file) {
  if (RefuseKind(KindOf(file))) return false;
  CFanfileDoc doc;
  if (!doc.OnOpenDocument(file)) return false;
  CFanCurveSet* curves = doc.GetFanCurveSet();
  if (curves == nullptr) return false;
  if (curves->GetRecordCount() < 1) {
    Host().MessageBox(FormatString1(LoadResString(IDS_FAN_FILE_HAS_NO_CURVES), file.string()),
                      MB_OK, IDS_FAN_FILE_HAS_NO_CURVES);
    return false;
  }
  const int fileUnits = doc.GetUnits();
  if (!AcceptUnits(fileUnits, editor.units)) return false;
  SelectFanCurveDialogData select;
  if (!SelectCurve(doc, false, editor.units, select)) return false;
  const SelectFanCurveDialogData::Line* chosen = select.Chosen();
  // The value check comes last, so its message appears only when a curve with an id of at least 1
  // was chosen.
  if (chosen == nullptr || chosen->curveId < 1 || !CheckSelectedValues(select)) return false;

  // From here on the editor takes the curve.
  FanCurveDialogData loaded = editor;
  loaded.name = chosen->name;
  loaded.setting = chosen->setting;
  loaded.comments = chosen->comments;
  TakeSelectedValues(select, loaded);
  // loaded began as a copy of the editor, so its old points must go first; if the point table does
  // not open, the grid stays cleared.
  ClearGridCells(loaded.points);
  if (std::unique_ptr<CFanCurvePointTableSet> points =
          doc.OpenPointTable(curves->GetPointTableName(chosen->curveId))) {
    points->m_nUnits = editor.units;
    points->FillGrid(loaded.points);
  }
  // Units come before the fan laws, which are given densities in the editor's units and so need
  // the points in them too.
  if (fileUnits != editor.units) {
    int clamps = 0;
    ConvertGridUnits(loaded.points, fileUnits, clamps);
    ReportLimitedValues(clamps);
  }
  // One differing value is enough: equal densities with frequencies of 50 and 60 still move the
  // points.
  if (loaded.actualDensity != loaded.originalDensity ||
      loaded.actualFrequency != loaded.originalFrequency) {
    ApplyFanLawsToGrid(loaded.points, loaded.originalDensity, loaded.actualDensity,
                       loaded.originalFrequency, loaded.actualFrequency, editor.units);
    // A curve of a fan-curve file keeps its points at its original values: the moved points
    // are the curve's now.
    if (loaded.fanFileMode) {
      loaded.originalDensity = loaded.actualDensity;
      loaded.originalFrequency = loaded.actualFrequency;
    }
  }
  // The grid now holds points at the actual values. The saved values must say so, because the
  // editor later moves points from saved to actual whenever the two differ.
  loaded.savedDensity = loaded.actualDensity;
  loaded.savedFrequency = loaded.actualFrequency;
  PadToEditorRows(loaded.points);
  // The editor changes only here, so each earlier return leaves it untouched.
  editor = std::move(loaded);
  return true;
}

bool SaveCurveToFanFile(FanCurveDialogData& editor, const std::filesystem::path& file) {
  bool exists = false;
  {
    // A file that is there must be a regular one (a FIFO would block the open for ever).
    const RegularFile existing(file, kMaxDatabaseFileBytes);
    exists = existing.IsOpen();
    // Only ENOENT from a failed open means a new file; a missing permission or a refused file type
    // ends the save here instead of being taken for absence.
    if (!exists && (existing.Refusal() != FileRefusal::kCannotOpen || existing.Error() != ENOENT)) {
      Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + existing.ReasonText(), MB_OK,
                        IDS_FILE_OPEN_FAILED);
      return false;
    }
  }
  if (exists && RefuseKind(KindOf(file))) return false;

  CFanfileDoc doc;
  if (exists) {
    // A file without a "Units" item counts as metric.
    doc.PresetUnits(1);
    if (!doc.OnOpenDocument(file)) return false;
    if (!AcceptUnits(doc.GetUnits(), editor.units)) return false;
  } else {
    // The new database is made as a working copy; the target itself is not written before
    // OnSaveDocument.
    if (!doc.CreateTempFile({}, false) || !doc.CreateDatabase(doc.GetWorkingCopyPath()))
      return false;
    doc.SetUnits(editor.units);
  }
  const int fileUnits = doc.GetUnits();
  CFanCurveSet* curves = doc.GetFanCurveSet();
  if (curves == nullptr) return false;

  // -1 stands for a curve still to be added; a new file keeps it, together with row 1.
  std::int32_t target = -1;
  std::int32_t row = 1;
  if (exists) {
    SelectFanCurveDialogData select;
    if (!SelectCurve(doc, true, editor.units, select)) return false;
    const SelectFanCurveDialogData::Line* chosen = select.Chosen();
    if (select.mode == SelectFanCurveDialogData::kReplace && chosen != nullptr) {
      target = chosen->curveId;
      if (target < 1) return false;
    } else {
      if (!CheckSelectedValues(select)) return false;
      TakeSelectedValues(select, editor);
      // With 3 curves listed, the new one gets row 4.
      row = static_cast<std::int32_t>(select.lines.size()) + 1;
    }
  }

  // The header goes into the file in the file's units.
  FanCurveDialogData header = editor;
  // Only the densities change with the units; frequencies go over as they are. Converting in the
  // copy leaves the editor's own values alone.
  if (fileUnits != editor.units) {
    header.originalDensity = ConvertAirDensity(editor.originalDensity, editor.units);
    header.actualDensity = ConvertAirDensity(editor.actualDensity, editor.units);
    header.savedDensity = ConvertAirDensity(editor.savedDensity, editor.units);
  }
  int clamps = 0;
  // A false answer rolls back everything in the step, so a curve whose point table cannot be made
  // or opened leaves no row behind.
  const bool stored = RunDatabaseStep(*doc.GetDatabase(), [&] {
    // AddCurve's id goes into target, so added and replaced curves share the code after this
    // block.
    if (target == -1) {
      std::string table;
      target = curves->AddCurve(table);
      if (!doc.CreatePointTable(table)) return false;
      curves->SetRow(target, row);
    }
    if (!curves->FindCurve(target)) return false;
    curves->UpdateHeader(target, header);
    std::unique_ptr<CFanCurvePointTableSet> points =
        doc.OpenPointTable(curves->GetPointTableName(target));
    if (!points) return false;
    points->m_nUnits = editor.units;
    points->StoreFromGrid(editor.points);
    // The conversion runs on the stored rows, so the editor's grid stays in its own units.
    if (fileUnits != editor.units) points->ConvertUnits(fileUnits, &clamps);
    return true;
  });
  if (!stored) return false;
  ReportLimitedValues(clamps);
  return doc.OnSaveDocument(file);
}

}  // namespace galv
