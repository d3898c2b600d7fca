#pragma once
// The toolkit's own colour chooser (the dialog behind wxColourDialog), which runs a loop of its
// own that the tests' look for modal dialogs never sees, answered as a user answers it: the colour
// picked and OK pressed.
#include <memory>

#include <wx/colour.h>

namespace galv::test {

// While it lives, every colour chooser the program shows is answered with `colour` and OK, once
// the window system has mapped it.
class ColourChooserAnswer {
 public:
  explicit ColourChooserAnswer(const wxColour& colour);
  ~ColourChooserAnswer();
  ColourChooserAnswer(const ColourChooserAnswer&) = delete;
  ColourChooserAnswer& operator=(const ColourChooserAnswer&) = delete;

  // How many choosers were answered.
  int Answered() const;

 private:
  class Watch;
  std::unique_ptr<Watch> watch_;
};

}  // namespace galv::test
