// The tool windows' common dressing.
#include "tools/tool_window.h"

#include <QLineEdit>

namespace tarvex::tools {

namespace {

// Room for the widest date text, 4622/12/31, with space either side.
constexpr const char* kWidestDate = "00000/00/00";

}  // namespace

QLineEdit* MakeDateField(QWidget* parent, const char* name, bool readOnly) {
    return widgets::MakeCentredField(parent, name, kWidestDate, readOnly);
}

}  // namespace tarvex::tools
