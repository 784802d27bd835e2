// Whether the desktop composites the program's windows: only then do translucent pixels blend
// with what lies below a window instead of showing black.
#pragma once

namespace tarvex {

// Asked once per window that needs it; needs the application object. A Wayland desktop always
// composites; on X a compositing manager owns the screen's _NET_WM_CM_S<screen> selection; any
// other platform (offscreen among them) is taken as not compositing.
bool WindowsAreComposited();

}  // namespace tarvex
