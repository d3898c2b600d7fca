#pragma once
// A printout of a document (a model, a fan-curve file), the base of every printout the windows
// make. The toolkit asks a printout for its pages from its own code (a print operation's
// begin-print and draw-page, the preview's paint), where no database error may go, and a page
// the document could not be read for is no page to keep. So:
//
// 0. ReadPrintSetup reads what the job is set up from (the view's page setup) before the print
//    dialog or the preview shows: a model that cannot be read is refused there, as in 1, and the
//    user is not asked for a printer to print nothing.
// 1. ReadDocument reads what the pages draw before the toolkit asks for a page, as part of the
//    user's action (RunPrintJob and the previews call it): a printout that cannot be read (a read
//    raised the database's error, or reported one on its way) is refused, said once for the
//    action through the one reporter (IDS_PRINT_NOT_READ, or IDS_PREVIEW_NOT_READ for a
//    printout of a preview), and nothing is printed or previewed.
// 2. The pages are measured and drawn from what was read (PreparePages, PrintPage).
// 3. The toolkit's calls (OnPreparePrinting, OnPrintPage) run quietly: a database fault that
//    comes there all the same ends that call and is not shown, the page keeps what it drew, and
//    the printout remembers the fault (Faulted), so that the print job keeps no file of it and
//    says why. A printout the toolkit prepares without a read reads there, quietly.
//
// The pages the toolkit is given are the pages a print chose (ChoosePages: a range, copies;
// platform/docview/print_pages.h), each drawn as the printout's page of its number in the whole
// printout ("Page 2 of 36"); without a choice, as the preview shows them, every page once.
//
// The windows' print and preview (windowkit/window_print.h) read their printouts so.
//
// Cases: tests/ui/print_fault_test.cpp.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <wx/print.h>

#include "platform/docview/print_pages.h"

namespace galv {

class DocumentPrintout : public wxPrintout {
 public:
  explicit DocumentPrintout(const wxString& title) : wxPrintout(title) {}

  // Reads what the pages draw, for a print or a preview. False after a database fault, which
  // has been reported.
  bool ReadDocument(bool forPreview);
  // Whether a database fault met the printout, reading or drawing: its pages are not whole.
  bool Faulted() const { return !fault_.empty(); }
  // Reports the fault met (the printout named, the engine's description) through the one
  // reporter, once for the user's action: with nothingPrinted, as a printout refused
  // (IDS_PRINT_NOT_READ), else as one that reached the printer cut (IDS_PRINT_NOT_WHOLE).
  void ReportFault(bool nothingPrinted) const;

  // The pages a print of the printout prints, out of the whole printout's, once it is prepared.
  void ChoosePages(const PageChoice& choice) { choice_ = choice; }
  // Once prepared: how many pages the toolkit is given (the choice's, or every page).
  int PagesGiven() const;
  // The pages of the whole printout, once prepared.
  virtual int PageCount() const = 0;

  // The toolkit's calls: pages 1 to PagesGiven(), each the printout's page it stands for.
  void OnPreparePrinting() final;
  void GetPageInfo(int* minPage, int* maxPage, int* selPageFrom, int* selPageTo) final;
  bool HasPage(int page) final;
  bool OnPrintPage(int page) final;

 protected:
  // Reads from the document what the pages draw; a database fault raises its error.
  virtual void ReadPages() = 0;
  // Measures and cuts the pages on the toolkit's device context from what was read.
  virtual void PreparePages() = 0;
  // Draws a page from what was read; false for a page the printout has not.
  virtual bool PrintPage(int page) = 0;

 private:
  // Runs work; true when a database fault met it (raised, or reported on the way), which is kept.
  template <class Work>
  bool Met(Work&& work);
  // Runs one call of the toolkit quietly; false when a database fault met it.
  template <class Work>
  bool Quietly(Work&& work);

  bool read_ = false;
  std::string fault_;
  std::optional<PageChoice> choice_;
  // The printout's pages chosen, in the order given, once prepared.
  std::vector<int> chosen_;
};

// Runs read (what a print or a preview of the printout titled so is set up from) as the first
// step of the user's print or preview: false after a database fault met it, which has been said
// once as the print refused (IDS_PRINT_NOT_READ) or the preview not shown (IDS_PREVIEW_NOT_READ);
// then nothing more is shown.
bool ReadPrintSetup(const wxString& title, const std::function<void()>& read, bool forPreview);

}  // namespace galv
