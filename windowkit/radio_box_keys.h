#pragma once
// The arrow keys in a radio box (a group of radio buttons drawn in one frame) choose the button
// they move to, as the arrow keys in a group of radio buttons do. The toolkit's radio box only
// moved the focus ring: Down on the first option left it chosen, and Enter then confirmed the
// option the user had moved away from. Space and the mouse choose as they always did.
//
// Cases: tests/ui/file_commands_test.cpp (the units question of File > New).

class wxRadioBox;
class wxWindow;

namespace galv {

// A button of the box that takes the focus from an arrow key is chosen.
void ChooseOnArrowKeys(wxRadioBox& box);

// The same for every radio box inside window.
void ChooseOnArrowKeysInside(wxWindow& window);

}  // namespace galv
