// The model document: a fire run's listing read into the results, the time steps the views
// load, and their look-ups and result dialogs.
#include <algorithm>

#include "document/choice_list_area.h"
#include "document/document_strings.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "platform/text/format_string.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "document/update_batch.h"
#include "fire/fire_result_strings.h"
#include "fire/fire_run_strings.h"
#include "fire/fire_time_steps.h"
#include "fire/kernel_files.h"
#include "fire/listing_parser.h"
#include "fire/sorva_condition_sets.h"
#include "fire/sorva_listing_sets.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_result_sets.h"
#include "fire/sorva_time_table_data_set.h"
#include "modeldb/branch_input_data_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/dao/dao.h"
#include "platform/fs/regular_file.h"
#include "platform/host/dialogs.h"
#include "platform/host/host.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/number_text.h"
#include "platform/dao/fault_reports.h"

namespace galv {

namespace {

// The word of a spoilt row and why it was not read.
std::string WordFault(const ListingRowFault& fault) {
  // A wrong row length is told only when the word itself was read as a number. A word with a fault
  // of its own is named instead, since that says more about where the row went wrong.
  if (fault.lengthBad && fault.why == ListingNumber::kRead) return kFireRowLength;
  switch (fault.why) {
    case ListingNumber::kOutOfRange: return StringPrintf(kFireWordOutOfRange, fault.word.c_str());
    case ListingNumber::kNoNumber: return kFireWordMissing;
    default: return StringPrintf(kFireWordNotANumber, fault.word.c_str());
  }
}

// The word of an hour that could not be read and why.
std::string HourFault(const ListingRowFault& fault) {
  // An hour with no word has nothing to quote, so this is settled before the reason is looked at.
  // Below, whatever is not out of range is told as not a number.
  if (fault.word.empty()) return kFireHourMissing;
  return StringPrintf(
      fault.why == ListingNumber::kOutOfRange ? kFireHourOutOfRange : kFireHourNotANumber,
      fault.word.c_str());
}

// Why a listing was refused, as the user reads it.
std::string RefusalText(const ListingParseResult& result) {
  const std::string line = FormatInt(result.line);
  switch (result.problem) {
    case ListingParseResult::kEndsInsideBlock:
      return FormatString2(LoadResString(IDS_FIRE_LISTING_ENDS_IN_BLOCK), line, result.text);
    case ListingParseResult::kLastLineCut:
      return FormatString2(LoadResString(IDS_FIRE_LISTING_LINE_CUT), line, result.text);
    case ListingParseResult::kNoDensity:
      return FormatString2(LoadResString(IDS_FIRE_LISTING_NO_DENSITY), line, result.text);
    case ListingParseResult::kAirwayNotInRun:
      return FormatString3(LoadResString(IDS_FIRE_LISTING_AIRWAY), line, FormatInt(result.airway),
                           result.text);
    case ListingParseResult::kNotAListing: return LoadResString(IDS_FIRE_LISTING_NO_BASIC_DATA);
    case ListingParseResult::kUnreadableRow:
      return FormatString3(LoadResString(IDS_FIRE_LISTING_UNREADABLE), line,
                           WordFault(result.fault), result.text);
    case ListingParseResult::kUnreadableHour:
      return FormatString3(LoadResString(IDS_FIRE_LISTING_HOUR), line, HourFault(result.fault),
                           result.text);
    case ListingParseResult::kOmittedTooSoon:
      return FormatString3(LoadResString(IDS_FIRE_LISTING_STEP_AFTER_OMITTED), line,
                           FormatInt(result.step), result.text);
    // A missing step has no line of the listing to point at, so the text gives the step and the
    // number of steps instead of the line.
    case ListingParseResult::kStepMissing:
      return FormatString2(LoadResString(IDS_FIRE_LISTING_STEP_MISSING), FormatInt(result.step),
                           FormatInt(result.steps));
    case ListingParseResult::kAirwaysMissing:
      // The basic data carry a marker in step rather than a time step, so they get a text of their
      // own and the marker is never shown as a step number.
      if (result.step == ListingParseResult::kBasicDataStep)
        return FormatString2(LoadResString(IDS_FIRE_LISTING_BASIC_AIRWAYS),
                             FormatInt(result.missing), FormatInt(result.airway));
      return FormatString3(LoadResString(IDS_FIRE_LISTING_STEP_AIRWAYS), FormatInt(result.step),
                           FormatInt(result.missing), FormatInt(result.airway));
    // Neither of these has a refusal to explain, so they leave the switch and the caller gets an
    // empty text.
    case ListingParseResult::kStopped:
    case ListingParseResult::kComplete: break;
  }
  return std::string();
}

}  // namespace

// ---- the listing ----------------------------------------------------------------------------

bool FireArea::ParseSorvaOutput(const std::filesystem::path& listing, bool showProgress) {
  // The common data are read into a local map, so a listing that is refused leaves commonMap_ as
  // it was, still matching the results that the abandoned batch leaves in the tables.
  SorvaCommonMap common;
  {
    // ParseSorvaListing deletes the old results before it reads the new ones and opens no batch
    // itself. This batch holds both steps together, so a failure part of the way does not cost the
    // model its earlier results.
    CUpdateBatch batch(doc_);
    if (!ParseSorvaListing(listing, showProgress, common)) {
      batch.Abandon();
      return false;
    }
    // Results that cannot be written (a full disk) are not read either.
    if (!batch.End()) return false;
  }
  // These three belong together and change only after the batch has ended well: the common data,
  // the airways of the run they came from, and the remembered answer on whether they fit the
  // branches. Without the reset, ResultsFitBranches could return the answer for the earlier run,
  // because the branch table itself has not been written.
  commonMap_ = std::move(common);
  runBranches_.TakeRun(run_.airways);
  fitRead_.reset();
  return true;
}

// Reads the listing into the result tables and into common, and tells the user of a file, database
// or listing fault itself before it returns false. A false may come after the old results were
// deleted, so callers run it inside an update batch and abandon that on failure. parsed is filled
// only on success and may be null.
bool FireArea::ParseSorvaListing(const std::filesystem::path& listing, bool showProgress,
                                 SorvaCommonMap& common, ListingParseResult* parsed) {
  // 1. The listing: a regular file of its own within the listings' limit, read a piece at a
  //    time; with showProgress, the line being read in the status bar.
  RegularFile file(listing, kMaxListingBytes, false);
  if (!file.IsOpen()) {
    Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + file.ReasonText(), MB_OK,
                      IDS_FILE_OPEN_FAILED);
    return false;
  }
  ListingRun run;
  run.atmosphereJunction = run_.atmosphereJunction;
  run.airways.reserve(run_.airways.size());
  // The order must stay that of run_.airways, because the listing names airways by their place in
  // the deck. The third entry here is the airway that BuildAirwayMap numbered 3.
  for (const CBranch& airway : run_.airways) run.airways.push_back({airway.m_nFrom, airway.m_nTo});
  doc_.GetMiscInt("Sorva Time Incr", run.timeIncrement, true);
  // The steps the run's deck asked for: the listing must hold them all.
  if (!doc_.GetMiscInt("Max Time Index", run.maxTimeIndex, false)) run.maxTimeIndex = -1;
  ListingTables tables;
  // The tables are fetched before anything is deleted, so one that is not to be had ends the
  // reading with the old results still in place.
  if (!GetListingTables(tables)) return false;
  ListingParseResult result;
  bool readFailed = false;
  try {
    DeleteSorvaResults();
    ListingProgress progress;
    if (showProgress)
      progress = [](int line) { Host().SetStatusText(StringPrintf(kFireParseProgress, line)); };
    // The parser pulls the file through this function piece by piece. It holds file and readFailed
    // by reference, and both outlive the ParseListing call.
    ListingFill fill = [&](char* buffer, std::size_t bytes) -> std::ptrdiff_t {
      const std::ptrdiff_t got = file.ReadSome(buffer, bytes);
      readFailed = got < 0;
      return got;
    };
    result = ParseListing(std::move(fill), run, tables, common, progress);
  } catch (const CDaoException& e) {
    // Told as any fault of the database: once for the user's action (the run), nothing in work
    // the user did not ask for.
    ReportDatabaseFault(
        FormatString1(LoadResString(IDS_FIRE_RESULTS_NOT_STORED), e.GetErrorMessage()),
        IDS_FIRE_RESULTS_NOT_STORED);
    return false;
  }
  // This is asked before the parser's own verdict: a listing cut off by a failed read would
  // otherwise be told as a faulty listing, when the fault lies with the file.
  if (readFailed) {
    Host().MessageBox(LoadResString(IDS_FILE_OPEN_FAILED) + "\n" + file.ReasonText(), MB_OK,
                      IDS_FILE_OPEN_FAILED);
    return false;
  }
  if (!result.Complete()) {
    Host().MessageBox(FormatString2(LoadResString(IDS_FIRE_LISTING_REFUSED), listing.string(),
                                    RefusalText(result)),
                      MB_OK | MB_ICONEXCLAMATION, IDS_FIRE_LISTING_REFUSED);
    return false;
  }
  // The results belong to the model: saving keeps them.
  doc_.SetModifiedFlag(true);
  // The result is moved out last, since the checks and the refusal text above still need it.
  if (parsed != nullptr) *parsed = std::move(result);
  return true;
}

// ---- the common data and the time steps ----------------------------------------------------

int FireArea::ApplySorvaBasicData(const std::vector<CBranch*>& branches, int units) {
  // Branches that no longer fit the run get no common data, and 0 says that nothing was applied.
  if (!NumberByRun(branches)) return 0;
  return galv::ApplySorvaBasicData(branches, commonMap_, units);
}

// Gives each branch the airway number it had in the run, found by its branch ID. When the results
// do not fit the present branches, every number becomes 0, so that no branch shows the values of
// another airway.
bool FireArea::NumberByRun(const std::vector<CBranch*>& branches) {
  // Without common data nothing ties the results to branches: each keeps its running number.
  if (commonMap_.empty()) return true;
  const bool fits = ResultsFitBranches();
  for (CBranch* branch : branches)
    branch->fireAirway_ = fits ? runBranches_.AirwayOf(branch->m_nBranchID) : 0;
  return fits;
}

std::uint64_t FireArea::ResultsTie() {
  if (commonMap_.empty()) return 0;
  // Called for its effect, not its answer: it brings runBranches_ up to date with the branch table
  // before the tie is taken from it.
  ResultsFitBranches();
  return runBranches_.Tie();
}

// Says whether the stored results still belong to the present branches. Comparing means loading
// the ends of all branches, so the answer is kept in fits_ and worked out again only after a write
// to the branch table or after fitRead_ was reset by a new run.
bool FireArea::ResultsFitBranches() {
  if (commonMap_.empty()) return true;
  CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
  if (branches == nullptr || branches->m_pDatabase == nullptr || !branches->m_pDatabase->IsOpen())
    return false;
  CDaoDatabase& db = *branches->m_pDatabase;
  if (fitRead_ && !db.WritesSince(*fitRead_).Touched(branches->TableName())) return fits_;
  // The mark is taken before the branches are loaded, so a write that comes after it counts as new
  // and leads to another comparison at the next call.
  fitRead_ = db.TablesMark();
  fits_ = runBranches_.Fit(branches->LoadBranchEndsByRow(), commonMap_);
  return fits_;
}

// Fills the common data from the table only when none are in memory, then applies them to the
// branches. A return of 0 covers an empty table, a failed load and results that do not fit.
int FireArea::MergeSorvaCommonData(const std::vector<CBranch*>& branches) {
  if (commonMap_.empty()) {
    // The text stays in the status bar after the reading. A table without rows has nothing to
    // read.
    Host().SetStatusText(kFireFetchingCommonData);
    const CSorvaCommonDataSet* table = doc_.Tables().GetSorvaCommonDataSet();
    if (table == nullptr || table->GetRecordCount() == 0) return 0;
    if (LoadSorvaCommonData() == 0) return 0;
  }
  return ApplySorvaBasicData(branches, doc_.GetUnits());
}

void FireArea::LoadSorvaTimeStep(const std::vector<CBranch*>& branches, int mode, int timeIndex) {
  const int units = doc_.GetUnits();
  int maxTimeIndex = 0;
  doc_.GetMiscInt("Max Time Index", maxTimeIndex, true);
  // Without a result mode the branches get only the common data, and no phase rows are read.
  if (mode == SORVA_RESULT_NONE) {
    ApplySorvaBasicData(branches, units);
    return;
  }
  CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
  // The numbering comes before the step's rows are applied, so the branches carry this run's
  // airway numbers by then. Results that do not fit stop here, with the numbers set to 0.
  if (phases == nullptr || !NumberByRun(branches)) return;
  ApplySorvaStepRows(branches, stepKeep_.PhaseRows(*phases, timeIndex), units);
}

// Starts from the step count the run asked for and lowers it to what the rows really hold. With a
// Max Time Index of 20 and rows that end at step 12, last is 12; without rows it stays 20. A
// negative last becomes 0 and an increment below 1 becomes 1.
FireResultSteps FireArea::ResultSteps() {
  FireResultSteps steps;
  int maxTimeIndex = 0;
  doc_.GetMiscInt("Max Time Index", maxTimeIndex, false);
  steps.last = std::max(maxTimeIndex, 0);
  doc_.GetMiscInt("Sorva Time Incr", steps.increment, false);
  steps.increment = std::max(steps.increment, 1);
  CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
  if (phases == nullptr) return steps;
  const LastFireStep& read = stepKeep_.LastStep(*phases, steps.last);
  if (read.found) {
    steps.last = std::max(read.timeIndex, 0);
    steps.units = read.timeUnits;
  }
  return steps;
}

// Keeps a copy of the deck's airways and numbers them from 1 in deck order, so three airways get
// 1, 2 and 3. That leaves 0 free to mean a branch without an airway, as NumberByRun uses it. The
// return is 1 or 0 for any or none, not the count.
int FireArea::BuildAirwayMap(const std::vector<CBranch>& airways) {
  run_.airways = airways;
  int number = 0;
  for (CBranch& airway : run_.airways) airway.fireAirway_ = ++number;
  return number > 0 ? 1 : 0;
}

// ---- the views' look-ups -----------------------------------------------------------------------

bool FireArea::HasSorvaJunctionCondition(std::int32_t junction, std::int32_t timeIndex) {
  CSorvaJccDataSet* conditions = doc_.Tables().GetSorvaJccDataSet();
  return conditions != nullptr && conditions->Exists(junction, timeIndex);
}

bool FireArea::HasSorvaResults() {
  CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
  return phases != nullptr && phases->HasRows();
}

// Adds up what the two junction tables load for the step. A table that is not to be had adds
// nothing and does not keep the other from loading.
int FireArea::LoadSorvaJunctionResults(JunctionMap& junctions, std::int32_t timeIndex) {
  const int units = doc_.GetUnits();
  int loaded = 0;
  if (CSorvaAjpDataSet* air = doc_.Tables().GetSorvaAjpDataSet())
    loaded += air->LoadTimeIndex(junctions, timeIndex, units);
  if (CSorvaJccDataSet* conditions = doc_.Tables().GetSorvaJccDataSet())
    loaded += conditions->LoadTimeIndex(junctions, timeIndex, units);
  return loaded;
}

// Hands the step's values to visit one junction at a time, through the kept rows, where
// LoadSorvaJunctionResults fills a junction map from the tables.
void FireArea::ReadSorvaJunctionResults(std::int32_t timeIndex, const JunctionStepVisit& visit) {
  const int units = doc_.GetUnits();
  for (const JunctionStepValues& values :
       stepKeep_.JunctionRows(doc_.Tables().GetSorvaAjpDataSet(),
                              doc_.Tables().GetSorvaJccDataSet(), timeIndex, units))
    visit(values);
}

// ---- the result dialogs ------------------------------------------------------------------------

int FireArea::ShowJunctionCriticalConditions(std::int32_t junction, std::int32_t timeIndex) {
  // The dialog opens even when the table has no row for this junction and step; it then shows the
  // junction's number with the dialog's initial values.
  JunctionCriticalDialogData dialog;
  dialog.junction = junction;
  if (CSorvaJccDataSet* conditions = doc_.Tables().GetSorvaJccDataSet())
    conditions->GetAtTimeIndex(junction, timeIndex, dialog);
  DoModalDialog(IDD_JUNCTION_CRITICAL_DATA, dialog);
  return 1;
}

// Looks in the critical conditions table first and then on the airway's phase row. When neither
// has conditions for the step, the dialog still opens with the airway number alone.
int FireArea::ShowBranchCriticalConditions(std::int32_t airway, std::int32_t timeIndex) {
  BranchCriticalDialogData dialog;
  dialog.airway = airway;
  CSorvaAccDataSet* conditions = doc_.Tables().GetSorvaAccDataSet();
  bool found = conditions != nullptr && conditions->GetAtTimeIndex(airway, timeIndex, dialog);
  if (!found) {
    // A fire run keeps an airway's critical conditions on its phase row.
    CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
    // The order matters: the find puts the recordset on the airway's row, and only then do its
    // fields, the flag here and the values copied below, speak of this airway and step.
    found = phases != nullptr && phases->FindAtTimeIndex(airway, timeIndex) &&
            phases->m_bAirwayCriticalCondition;
    if (found) {
      dialog.from = phases->m_nACCFromID;
      dialog.to = phases->m_nACCToID;
      dialog.ch4Pct = phases->m_dACCCH4Pct;
      dialog.fumesPct = phases->m_dACCFumesPct;
      dialog.temperature = phases->m_dACCTemperature;
      dialog.headloss = phases->m_dACCHeadloss;
    }
  }
  DoModalDialog(IDD_BRANCH_CRITICAL_DATA, dialog);
  return 1;
}

// Shows the conditions already loaded on the branch, so no table is read and no time step is
// needed.
int FireArea::ShowBranchCriticalConditionRecord(const CBranch& branch) {
  BranchCriticalDialogData dialog;
  dialog.units = doc_.GetUnits();
  dialog.airway = branch.fireAirway_;
  dialog.from = branch.m_nFrom;
  dialog.to = branch.m_nTo;
  dialog.ch4Pct = branch.m_dCriticalCH4Pct;
  dialog.fumesPct = branch.m_dCriticalFumesPct;
  dialog.temperature = branch.m_dCriticalTemperature;
  dialog.headloss = branch.m_dCriticalHeadloss;
  DoModalDialog(IDD_BRANCH_CRITICAL_DATA, dialog);
  return 1;
}

int FireArea::ShowFumeFrontData(std::int32_t airway, std::int32_t timeIndex) {
  FumeFrontDialogData dialog;
  CSorvaFfdDataSet* fronts = doc_.Tables().GetSorvaFfdDataSet();
  // Unlike the critical conditions, a fume front that is not found opens no dialog. The return is
  // 0 either way, so it does not tell whether one was shown.
  if (fronts != nullptr && fronts->GetFumeFrontAt(airway, timeIndex, dialog, doc_.GetUnits()))
    DoModalDialog(IDD_FUME_FRONT_DATA, dialog);
  return 0;
}

int FireArea::ShowHeatContamData(std::int32_t airway) {
  HeatContamDialogData dialog;
  CSorvaHcpDataSet* sources = doc_.Tables().GetSorvaHcpDataSet();
  if (sources == nullptr || !sources->GetHeatContamParams(airway, dialog)) return 0;
  DoModalDialog(IDD_HEAT_CONTAM_DATA, dialog);
  return 0;
}

void FireArea::OnSorvaStatus() {
  SorvaStatusDialogData dialog;
  dialog.lines = SorvaStatusLines();
  DoModalDialog(IDD_SORVA_STATUS, dialog);
}

void FireArea::OnSorvaTimeTable() {
  // The event editor finds branches by their row: a branch added where no branch table gave it
  // a row (one drawn in the schematic) is numbered after the others first. A model that cannot be
  // read (or number them) opens no time table: it would show an empty one.
  const bool read = ReadForCommand(LoadResString(IDS_FIRE_TIME_TABLE_NOT_READ), [&] {
    CBranchInputDataSet* branches = doc_.Tables().GetBranchInputDataSet();
    CSorvaTimeTableDataSet* events = doc_.Tables().GetSorvaTimeTableDataSet();
    if (branches == nullptr || events == nullptr) return false;
    try {
      // The model counts as changed only when a branch really got a number; merely opening the
      // time table does not mark it.
      if (branches->NumberNewRows() > 0) doc_.SetModifiedFlag(true);
    } catch (const CDaoException&) {
      // The unfinished edit is dropped so that the shared recordset is not left in the middle of
      // it, and the fault then goes on to ReadForCommand.
      branches->CancelUpdate();
      throw;
    }
    // The count itself is not used. Asking for it reads the events table here, where a fault is
    // still told as the command's own, before the dialog opens.
    events->GetRecordCount();
    return true;
  });
  if (!read) return;
  SRTimeTableDialogData dialog;
  // The dialog gets the document rather than a copy of the events. The pointer is borrowed, and
  // the modal call ends before this method returns.
  dialog.document = &doc_;
  DoModalDialog(IDD_SR_TIME_TABLE, dialog);
}

}  // namespace galv
