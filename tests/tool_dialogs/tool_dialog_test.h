// What the tool window tests share: the window test kit, in the tool tests' namespace.
#pragma once

#include <QLineEdit>
#include <QString>

#include "tests/widget_test_kit.h"

namespace tarvex::tools::testing {

using namespace tarvex::testing;

// Whether a field shows a signed number as it is read, sign first at the left: the cursor moves
// rightwards as it steps through "-12". A field laid out right to left shows "12-".
inline bool ShowsSignedNumberLeftToRight(QLineEdit& field) {
    const QString kept = field.text();
    field.setText(QStringLiteral("-12"));
    int before = -1;
    bool rightwards = true;
    for (int position = 0; position <= 3; ++position) {
        field.setCursorPosition(position);
        const int x = field.inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
        rightwards = rightwards && x > before;
        before = x;
    }
    field.setText(kept);
    return rightwards;
}

}  // namespace tarvex::tools::testing
