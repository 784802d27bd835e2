// Drop-down lists as a screen reader meets them: called by their captions, their choices read out
// as their values.
#pragma once

namespace tarvex::widgets {

// Qt on Linux gives a screen reader a drop-down list's current choice as its name, even where the
// list was given a name, so the reader never says what the list is for. From this call on, a
// list is called by the name it was given or else by the caption of the label it is the buddy
// of (the choice where it has neither), and its choice is its value, as on the other desktops.
// Call once, after the application object is made and before any window is built.
void CallDropDownListsByTheirCaptions();

}  // namespace tarvex::widgets
