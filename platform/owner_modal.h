// How the program's modal windows block: only the window they open over and its owners, never the
// whole program, so that the tray icon keeps answering while one is open.
#pragma once

class QWidget;

namespace tarvex {

// Call before the window is shown. A window without an owner stays modal to the whole program.
void MakeOwnerModal(QWidget& window);

}  // namespace tarvex
