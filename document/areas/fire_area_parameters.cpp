// The model document: the fire run's parameters ([Sorva CC Parameters]) in their dialogs, and
// the fire status.
#include "document/command_dialog_data.h"
#include "document/fire_area.h"
#include "document/fire_dialog_data.h"
#include "document/galvwin_doc.h"
#include "document/model_tables.h"
#include "fire/fire_run_strings.h"
#include "fire/fire_status_strings.h"
#include "fire/sorva_phase_data_set.h"
#include "fire/sorva_time_table_data_set.h"
#include "fire/sr_contaminants_data_set.h"
#include "fire/sr_parameters_data_set.h"
#include "platform/dao/confirmed_entries.h"
#include "platform/dao/dao_exception.h"
#include "platform/dao/fault_reports.h"
#include "platform/host/dialogs.h"
#include "platform/resources/resource_strings.h"
#include "platform/text/format_string.h"
#include "platform/text/number_text.h"

namespace galv {

namespace {
// A stored change is the model's, to be saved with it.
bool Stored(CGalvwinDoc& doc, bool changed) {
  if (changed) doc.SetModifiedFlag();
  return changed;
}

// Reads what a dialog shows: a model that cannot be read opens no dialog, and the fault is told
// as the command's own, in words that say what was not shown. False then.
template <class Read>
bool ReadForDialog(unsigned notShown, Read&& read) {
  return ReadForCommand(LoadResString(notShown), read);
}
}  // namespace

bool FireArea::OnSorvaControlCards() {
  SRControlCardsDialogData sheet;
  if (!ReadForDialog(IDS_FIRE_CONTROL_CARDS_NOT_READ, [&] {
        CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
        if (parameters == nullptr) return false;
        sheet.units = doc_.GetUnits();
        parameters->ToControlCard1(sheet.card1);
        parameters->ToControlCard2(sheet.card2);
        if (sheet.card2.juncStartID < 1) sheet.card2.juncStartID = doc_.GetReferenceJunction();
        return true;
      }))
    return false;
  // Cards the model cannot write are not lost: the dialog shows them again.
  return StoreConfirmedEntries(IDD_SR_CONTROL_CARDS, sheet,
                               LoadResString(IDS_FIRE_CONTROL_CARDS_NOT_STORED), [&] {
                                 CSRParametersDataSet* set = doc_.Tables().GetSRParametersDataSet();
                                 if (set == nullptr) return false;
                                 const int first = set->FromControlCard1(sheet.card1);
                                 const int second = set->FromControlCard2(sheet.card2);
                                 return Stored(doc_, first != 0 || second != 0);
                               });
}

bool FireArea::OnSorvaAvgValues() {
  SRAvgValuesDialogData dialog;
  if (!ReadForDialog(IDS_FIRE_AVERAGES_NOT_READ, [&] {
        CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
        if (parameters == nullptr) return false;
        dialog.units = doc_.GetUnits();
        parameters->ToAvgValuesDlg(dialog.values);
        return true;
      }))
    return false;
  // Values the model cannot write are not lost: the dialog shows them again.
  return StoreConfirmedEntries(
      IDD_SR_AVG_VALUES, dialog, LoadResString(IDS_FIRE_AVERAGES_NOT_STORED), [&] {
        CSRParametersDataSet* set = doc_.Tables().GetSRParametersDataSet();
        return set != nullptr && Stored(doc_, set->FromAvgValuesDlg(dialog.values) != 0);
      });
}

bool FireArea::OnSorvaComments() {
  CommentsDialogData dialog;
  if (!ReadForDialog(IDS_FIRE_COMMENTS_NOT_READ, [&] {
        CSRParametersDataSet* parameters = doc_.Tables().GetSRParametersDataSet();
        if (parameters == nullptr) return false;
        dialog.text = parameters->GetComments();
        return true;
      }))
    return false;
  // Comments the model cannot write are not lost: the dialog shows them again.
  return StoreConfirmedEntries(
      IDD_EDIT_COMMENTS, dialog, LoadResString(IDS_FIRE_COMMENTS_NOT_STORED), [&] {
        CSRParametersDataSet* set = doc_.Tables().GetSRParametersDataSet();
        return set != nullptr && Stored(doc_, set->SetComments(dialog.text) != 0);
      });
}

std::vector<std::string> FireArea::SorvaStatusLines() {
  std::vector<std::string> lines;
  const auto count = [](CDaoRecordset* set) -> long long {
    return set != nullptr ? set->GetRecordCount() : 0;
  };
  lines.push_back(FormatString1(LoadResString(IDS_SORVA_STATUS_SOURCES),
                                FormatInt(count(doc_.Tables().GetSRContaminantsDataSet()))));
  lines.push_back(FormatString1(LoadResString(IDS_SORVA_STATUS_EVENTS),
                                FormatInt(count(doc_.Tables().GetSorvaTimeTableDataSet()))));
  if (count(doc_.Tables().GetSorvaPhaseDataSet()) == 0) {
    lines.push_back(LoadResString(IDS_SORVA_STATUS_NO_RESULTS));
    return lines;
  }
  int maxTimeIndex = 0;
  doc_.GetMiscInt("Max Time Index", maxTimeIndex, false);
  // Results that end before the last step the run asked for: the kernel stopped early.
  std::int32_t lastStep = 0, lastTime = 0;
  std::string units;
  CSorvaPhaseDataSet* phases = doc_.Tables().GetSorvaPhaseDataSet();
  if (phases != nullptr && phases->LastTimeStep(maxTimeIndex, lastStep, lastTime, units) &&
      lastStep < maxTimeIndex) {
    lines.push_back(FormatString3(LoadResString(IDS_SORVA_STATUS_STOPPED_EARLY),
                                  FormatInt(lastStep), FireTimeText(lastTime, units),
                                  FormatInt(maxTimeIndex)));
    return lines;
  }
  lines.push_back(FormatString1(LoadResString(IDS_SORVA_STATUS_RESULTS), FormatInt(maxTimeIndex)));
  return lines;
}

}  // namespace galv
