// The setting that shows every number in the windows in Persian digits.
#pragma once

#include "platform/settings_store.h"

namespace tarvex::app {

// PERSIANDIGITS as stored: on at 1 only; missing, without a number or any other number reads as
// off, so the windows keep the digits the models write.
bool PersianDigitsOn(const SettingsStore& settings);

}  // namespace tarvex::app
