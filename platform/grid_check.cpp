// Makes and drops one table widget, never shown.
#include "platform/grid_check.h"

#include <QTableWidget>
#include <memory>

namespace tarvex {

bool EnsureGridRegistered() {
    const auto grid = std::make_unique<QTableWidget>();
    return grid != nullptr;
}

}  // namespace tarvex
