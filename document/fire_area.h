#pragma once
// The fire simulation of the model document: the fire tables' upkeep, the run's parameters and
// the fire sources placed on branches, the fire run itself, and the results it reads back (the
// common data of every airway and the time steps the views load). Reached as doc.Fire()
// (model_document.h); the twenty fire tables' recordsets are the document's
// (GetSRParametersDataSet ... GetSorvaPhaseDataSet). Defined in areas/fire_area_tables.cpp,
// areas/fire_area_parameters.cpp, areas/fire_area_contaminants.cpp, areas/fire_area_run.cpp and
// areas/fire_area_results.cpp; the dialogs' data in fire_dialog_data.h.
//
// Tests: tests/document/fire_tables_doc_test.cpp, fire_parameters_doc_test.cpp,
// fire_run_test.cpp, fire_run_files_gone_test.cpp, fire_run_results_test.cpp,
// fire_results_reopen_test.cpp, fire_listing_fuzz_test.cpp, undo_property_fire_ops.cpp.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fire/deck_timing.h"
#include "fire/fire_result_containers.h"
#include "fire/fire_result_steps.h"
#include "fire/fire_run_branches.h"
#include "fire/fire_run_state.h"
#include "fire/fire_step_keep.h"
#include "network/junction_record.h"
#include "platform/dao/table_writes.h"
#include "platform/host/host.h"

namespace galv {

class CGalvwinDoc;
struct FieldValueLists;
struct KernelDeckInput;
struct ListingParseResult;
struct ListingTables;
struct SRContaminantsDialogData;

class FireArea {
 public:
  explicit FireArea(CGalvwinDoc& doc) : doc_(doc) {}
  FireArea(const FireArea&) = delete;
  FireArea& operator=(const FireArea&) = delete;

  // ---- The fire tables (areas/fire_area_tables.cpp) ---------------------------------------------
  // Three inputs the user edits and seventeen results a fire run refills.
  //
  // Creates every fire table the model lacks (the parameters table with its one record, holding
  // the defaults of the model's units), adds a time table's missing AirwayID and the missing
  // fire colour-range parameters. Answers the number of schema changes (the document is then
  // marked modified).
  int CreateSorvaTables();
  // Each creates its table when absent; true when it did (the document is then modified).
  bool CreateSorvaCommonTable();
  bool CreateSorvaPhaseTable();
  // Deletes every row of the seventeen result tables (after a branch deletion or an undo that
  // re-creates a branch: the results no longer match the network). The common map is kept.
  void ClearSorvaResults();
  // The common map into [SorvaCommonData] (its rows replaced); nothing when the map is empty.
  void SaveSorvaCommonData();
  // The rows of [SorvaCommonData] into the common map (the open road, while the map is empty:
  // the views' fire input of a run kept in the file); 1 when the table held a row, else 0.
  int LoadSorvaCommonData();
  // The common data of the last run, one record per airway (the open road fills it from the
  // results of older files).
  SorvaCommonMap& GetSorvaCommonMap() {
    fitRead_.reset();
    return commonMap_;
  }

  // ---- The run's parameters (areas/fire_area_parameters.cpp) ------------------------------------
  // The commands on [Sorva CC Parameters]: each shows its dialog and on OK stores only the
  // values that differ (without an undo action; the model is then modified). True when OK
  // stored a change.
  // Command 33057: the control cards (a stored starting junction below 1 is offered as the
  // model's reference junction).
  bool OnSorvaControlCards();
  // Command 33056: the average rock and airway values.
  bool OnSorvaAvgValues();
  // Command 33059: the fire comments.
  bool OnSorvaComments();
  // The lines of the fire status list: the sources, the events and the results the model holds.
  std::vector<std::string> SorvaStatusLines();

  // ---- Fire sources (areas/fire_area_contaminants.cpp) ------------------------------------------
  // A branch's fire source ([Sorvanta Contaminants]) is added and edited through its dialog
  // without a change batch or an undo action (the views are not told; the model is marked
  // modified), and deleted as one undo action (IDS_UNDO_SR_CONTAMINANT) announced as
  // CHANGE_SR_CONTAMINANT (source, branch). An edit that changed the source gives it the branch
  // between the dialog's junctions (either way; -1 when none).
  //
  // The source of a branch (or, with -1, of the branch the junction dialog picks: message 802
  // when none runs that way): the branch's source, or a new one made before the dialog opens,
  // which stays when the dialog is cancelled. The source's id, also after Cancel; -1 when
  // nothing was picked or no source could be found or made.
  std::int32_t AddSRContaminant(std::int32_t branchId);
  // The dialog on a source; true when OK changed it.
  bool EditSRContaminants(std::int32_t recordId);
  // Deletes a source, as one undo action; false when there is none.
  bool DeleteSRContaminant(std::int32_t recordId);
  // The fire contaminants grid's edit of one value of a source ("Flow Rate" .. "Lead Time", the
  // text a number in the model's units), one undo action like the dialog's. False for another
  // column or a source that is not there; true when the value stands (also when unchanged).
  bool SetSRContaminantCellText(std::string_view column, std::int32_t recordId,
                                std::string_view text);

  // ---- The fire run (areas/fire_area_run.cpp) ---------------------------------------------------
  // A fire run gathers the network and the fire input, joins the mine's openings to an
  // atmosphere junction (in the deck only), writes the kernel's deck into the run's folder, runs
  // the kernel there while the user waits (the windows drawn, the wait cursor and the status bar
  // saying what runs), cleans its listing and reads the timing back, shows a listing that
  // reports errors, then hands the listing to the parser. The kernel's stages run to their end
  // whatever their exit status; one past the run's time limit is ended, which the run says
  // before it goes on with the listing there is. A run that stops before its listing was read
  // whole (declined, refused, a kernel that cannot start or writes no listing anew, a listing
  // that cannot be read or is refused) leaves the fire results as they were, and says why. A run
  // whose kernel stopped early, as its listing says without reporting an error, says so in place
  // of completion.
  //
  // Command 33020, Fire > Run. Whatever the run's outcome, the views are told afterwards
  // (HINT_FIRE_RUN): they show the fire input again and take the run's time steps.
  void OnRunSorva();
  // Command 33060, Fire > View Output: the kernel's listing beside the model, in a window
  // (message 875 when it cannot be read).
  void OnViewSorvaOutput();
  // The folder a fire run works in: the model file's, or the working folder for a model never
  // saved.
  std::filesystem::path GetFireRunFolder() const;
  // The time a kernel run may take (30 minutes unless set otherwise).
  void SetSorvaTimeout(std::chrono::milliseconds timeout) { run_.timeout = timeout; }

  // ---- The results (areas/fire_area_results.cpp) ------------------------------------------------
  // The views' branch records merge a fire run's results through these: the common data of every
  // airway, and the state of one time step. Each record is given its branch's airway in the run as
  // its fire airway, by which it takes the airway's results (0: the branch has none, as one the
  // run left out; every record while the results belong to other branches, ResultsFitBranches);
  // without common data a record keeps its running number in [Row] order (its Sequence) as its
  // airway. A record's Sequence stays its position in [Row] order.
  //
  // The result modes of the fire-result bars.
  enum SorvaResultMode : int {
    SORVA_RESULT_NONE = 0,
    SORVA_RESULT_TIME_STEP = 1,
    SORVA_RESULT_FINAL = 2
  };
  // Reads a listing into the result tables and the common data; false after saying why the
  // listing was not read (it cannot be read, or is refused: it stops part-way, names airways
  // the run does not have, or is no listing of the kernel), the previous results kept. The
  // parse is one transaction; the common map is replaced only by a complete parse (its records
  // then go to [SorvaCommonData] with the run, SaveSorvaCommonData). showProgress: a line count
  // in the status bar.
  bool ParseSorvaOutput(const std::filesystem::path& listing, bool showProgress);
  // The records as a result mode shows them at a time index: none (SORVA_RESULT_NONE), the
  // common data alone; else the time step's rows too (each record its own airway's). Adds
  // "Max Time Index" (0) when the model lacks it. Each record numbered by its airway first;
  // nothing more while the results belong to other branches (ResultsFitBranches). The step's
  // rows are read once for the views that show it, one after the other: they are kept until
  // another step is read or their table is written (fire_step_keep.h).
  void LoadSorvaTimeStep(const std::vector<CBranch*>& branches, int mode, int timeIndex);
  // The common data of the last run into the branch records, as every view's branch fetch merges
  // it: read from [SorvaCommonData] first (behind a status text) while the document holds none.
  // 0 when there is none, or it belongs to other branches (ResultsFitBranches; the records keep
  // the model's values), else 1 when every record found its airway. Each record numbered by its
  // airway first.
  int MergeSorvaCommonData(const std::vector<CBranch*>& branches);
  // The time steps the views and their fire-result bars offer: up to the last step the results
  // hold ("Max Time Index", the deck's last step, unless the kernel stopped early: then the last
  // step it wrote, which is what Final Results shows), "Sorva Time Incr" apart (at least 1), in
  // the unit of the listing's times. Without results, "Max Time Index" (0 without it) and no
  // unit.
  FireResultSteps ResultSteps();
  // The fire run's airways numbered 1..n (their fire airway) as the deck numbers them; 1 when
  // there is one.
  int BuildAirwayMap(const std::vector<CBranch>& airways);
  // Whether the kept results belong to the branches as they stand (fire/fire_run_branches.h):
  // the common data is merged into the branch records, and a time step loaded, only while they
  // do; the common data is kept either way. The branches are read again only after their table
  // was written.
  bool ResultsFitBranches();
  // Which airway each branch takes its results from, as a value that changes whenever any
  // branch's airway does (a run, a branch of the run gone or back, the common data read back):
  // the records that took the results of one airway then take another's, or the model's values.
  // 0 without common data.
  std::uint64_t ResultsTie();

  // The views' look-ups: whether the results hold critical conditions of the junction at the
  // time index; whether the model holds a fire run's results at all.
  bool HasSorvaJunctionCondition(std::int32_t junction, std::int32_t timeIndex);
  bool HasSorvaResults();
  // The junction values and then the critical conditions of a time index into the junctions
  // (the model's units); 2.
  int LoadSorvaJunctionResults(JunctionMap& junctions, std::int32_t timeIndex);
  // The same rows handed to visit() one by one, in that order (the model's units): each
  // junction's values, a later row of a junction over an earlier one. Kept as the step's phase
  // rows are.
  void ReadSorvaJunctionResults(std::int32_t timeIndex, const JunctionStepVisit& visit);
  // How many of the step reads above were answered by the rows kept from the one before.
  int KeptStepReads() const { return stepKeep_.KeptReads(); }

  // The result dialogs, each filled from the stored row as the kernel wrote it, except the fume
  // front, whose position and temperature a metric model shows in m and °C. The junction's and
  // the airway's critical conditions are shown whether or not there is a row (1); the fume
  // front and the heat and contaminant parameters only when there is one (0). An airway's
  // critical conditions are those of its phase row where [SorvaAirwayCritCondData] holds none.
  int ShowJunctionCriticalConditions(std::int32_t junction, std::int32_t timeIndex);
  int ShowBranchCriticalConditions(std::int32_t airway, std::int32_t timeIndex);
  // An airway's critical conditions as the branch record holds them at the step loaded (its
  // temperature in the model's units, its headloss as the kernel wrote it). 1.
  int ShowBranchCriticalConditionRecord(const CBranch& branch);
  int ShowFumeFrontData(std::int32_t airway, std::int32_t timeIndex);
  int ShowHeatContamData(std::int32_t airway);
  // Command 33192: the fire status list. Command 33058: the time table of events.
  void OnSorvaStatus();
  void OnSorvaTimeTable();

 private:
  // Empties the seventeen result tables in their order; database errors pass to the caller.
  void DeleteSorvaResults();
  // The recordsets the listing fills, each open; false (after the getter's message) when one
  // cannot be opened.
  bool GetListingTables(ListingTables& tables);
  void SaveSorvaCommonData(const SorvaCommonMap& common);

  // The dialog's values into the source, its branch following its junctions, logged into the
  // element; true when anything changed.
  bool StoreSRContaminantDialog(std::int32_t recordId, const SRContaminantsDialogData& dialog,
                                FieldValueLists& element);
  // The same as one undoable change of the source (the grid's cells); true when anything
  // changed.
  bool StoreSRContaminantChange(std::int32_t recordId, std::int32_t branchId,
                                const SRContaminantsDialogData& dialog);
  // The same as the dialog's edit: no batch, no undo action, the views not told; the model is
  // marked modified when anything changed.
  bool StoreSRContaminantEdit(std::int32_t recordId, const SRContaminantsDialogData& dialog);

  // The fire run's road, up to the results stored (OnRunSorva).
  void RunSorva();
  // The steps of a run; each false (or PrepareSorvaData 1) when the run stops, after telling the
  // user why.
  bool GatherSorvaInput(KernelDeckInput& input, JunctionMap& junctions);
  int PrepareSorvaData(KernelDeckInput& input, const JunctionMap& junctions);
  bool WriteSorvaInput(const KernelDeckInput& input, const std::filesystem::path& kernelFolder,
                       std::filesystem::path& deckPath);
  // The kernel's stages run in the run's folder, their programs found as they start; false after
  // saying that one is missing or cannot be started (the busy cursor ended first). timedOut: the
  // kernel was ended at the run's time limit.
  bool RunSorvaKernel(const std::filesystem::path& kernelFolder, std::optional<CWaitCursor>& busy,
                      bool& timedOut);
  // The timing the deck holds; nothing when it cannot be read back (message 875 said) or holds
  // no control card.
  std::optional<DeckTiming> ReadSorvaInputTiming(const std::filesystem::path& deckPath);
  // A listing in its window; message 875 when it cannot be read.
  void ShowSorvaListing(const std::filesystem::path& listing);
  // Step 6 of the run: the listing into the results, in the run's transaction; how the parse
  // ended into parsed when given and read.
  bool ParseSorvaListing(const std::filesystem::path& listing, bool showProgress,
                         SorvaCommonMap& common, ListingParseResult* parsed = nullptr);

  // The common data into the branch records (fire_time_steps.h); 1 when every record found
  // its airway.
  int ApplySorvaBasicData(const std::vector<CBranch*>& branches, int units);
  // Each record's fire airway made its branch's airway in the run (ResultsFitBranches, the run's
  // branches); whether the results belong to the branches.
  bool NumberByRun(const std::vector<CBranch*>& branches);

  // The whole document: it creates the fire tables, runs in the working copy's folder and starts a
  // simulation run.
  CGalvwinDoc& doc_;
  SorvaCommonMap commonMap_;
  // The branches the common data and the results belong to, and whether they are those in
  // [Row] order at the write mark read (none: to be read).
  FireRunBranches runBranches_;
  std::optional<TableWritesMark> fitRead_;
  bool fits_ = true;
  FireRunState run_;
  // The last time step the views read.
  FireStepKeep stepKeep_;
};

}  // namespace galv
