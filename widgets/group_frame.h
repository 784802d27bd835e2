// Group boxes framed by a line only, so the window's own colour shows inside them: the desktop
// style would tint their inside a shade darker than the window.
#pragma once

class QWidget;

namespace tarvex::widgets {

// Gives every group box the window holds when it is first polished (before it is shown or
// drawn) the plain frame.
void FrameGroupsPlainly(QWidget& window);

}  // namespace tarvex::widgets
