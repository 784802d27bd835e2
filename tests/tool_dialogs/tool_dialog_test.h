// What the tool window tests share: the window test kit, in the tool tests' namespace.
#pragma once

#include "tests/widget_test_kit.h"

namespace tarvex::tools::testing {

using namespace tarvex::testing;

}  // namespace tarvex::tools::testing
