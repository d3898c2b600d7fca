#pragma once
// The dialog seam on wxWidgets: maps each dialog id the model side opens (platform/host/
// dialogs.h) to the window that shows it. A dialog plugs in once, in registrations.cpp:
//
//     host.Register<FixedQDialogData>(IDD_FIXEDQ, [](wxWindow* parent, FixedQDialogData& data) {
//       CFixedQDlg dialog(parent, data);          // a CLayoutDialog over layout IDD_FIXEDQ
//       return dialog.ShowModal() == wxID_OK ? IDOK : IDCANCEL;
//     });
//
// The runner gets the caller's struct: it fills the dialog from it, and on OK (after the
// dialog's own checks) writes the entries back. A dialog id without a runner tells the user that
// this version has no such dialog and answers IDCANCEL, so the operation changes nothing. Data of
// another type than the registered one is a programming error: asserted, answered IDCANCEL.
#include <functional>
#include <map>

#include "platform/host/dialogs.h"

class wxWindow;

namespace galv {

class CWxDialogHost final : public IDialogHost {
 public:
  template <class T>
  void Register(unsigned dialogId, std::function<int(wxWindow* parent, T& data)> run) {
    runners_[dialogId] = [run](wxWindow* parent, DialogDataRef data) -> int {
      T* typed = data.As<T>();
      if (!typed) return WrongData();
      return run(parent, *typed);
    };
  }
  // A runner that takes the data as it comes and checks its type itself: IDOK or IDCANCEL, or
  // -1 for data of a type it does not take.
  void RegisterUntyped(unsigned dialogId, std::function<int(wxWindow*, DialogDataRef)> run) {
    runners_[dialogId] = [run](wxWindow* parent, DialogDataRef data) -> int {
      const int answer = run(parent, data);
      return answer == -1 ? WrongData() : answer;
    };
  }
  bool IsRegistered(unsigned dialogId) const { return runners_.count(dialogId) != 0; }

  int DoModal(unsigned dialogId, DialogDataRef data) override;

 private:
  static int WrongData();
  std::map<unsigned, std::function<int(wxWindow*, DialogDataRef)>> runners_;
};

}  // namespace galv
