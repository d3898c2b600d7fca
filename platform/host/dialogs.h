#pragma once
// The dialog seam: how the model side opens a modal dialog without knowing any window.
//
// A document operation fills a plain struct with the dialog's fields, hands it to DoModalDialog
// with the dialog's resource id and gets IDOK or IDCANCEL back; on IDOK the struct holds what the
// user entered (the dialog has already checked it). The UI installs a dialog host that maps each
// id to its window class; tests install a scripted host that answers from a script and fails the
// test on a dialog it was not told to expect (tests/support/scripted_host.h).
//
// Any copyable struct serves as dialog data: no base class is needed. The host side recovers the
// type with DialogDataRef::As<T>(), which answers null for a struct of another type, so a dialog
// opened with the wrong data is a clear failure, never a bad cast.
#include <typeinfo>

#include "platform/host/host.h"

namespace galv {

class DialogDataRef {
 public:
  template <class T>
  explicit DialogDataRef(T& data) : data_(&data), type_(&typeid(T)) {}

  // The data when it is of type T, otherwise null.
  template <class T>
  T* As() const {
    return *type_ == typeid(T) ? static_cast<T*>(data_) : nullptr;
  }
  const std::type_info& Type() const { return *type_; }

 private:
  void* data_;
  const std::type_info* type_;
};

class IDialogHost {
 public:
  virtual ~IDialogHost() = default;
  // Shows dialog dialogId modally over data; answers IDOK (data holds the entries) or IDCANCEL
  // (data as it was given).
  virtual int DoModal(unsigned dialogId, DialogDataRef data) = 0;
};

// The installed dialog host (one that cancels every dialog until another is installed).
IDialogHost& DialogHost();
// Installs a dialog host; null restores the cancelling one. Answers the host installed before.
IDialogHost* SetDialogHost(IDialogHost* host);

// Opens dialog dialogId over data through the installed host.
template <class T>
int DoModalDialog(unsigned dialogId, T& data) {
  return DialogHost().DoModal(dialogId, DialogDataRef(data));
}

}  // namespace galv
