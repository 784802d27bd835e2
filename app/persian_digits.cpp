// The Persian digits setting as stored.
#include "app/persian_digits.h"

namespace tarvex::app {

namespace {

constexpr int kOn = 1;

}  // namespace

bool PersianDigitsOn(const SettingsStore& settings) {
    return settings.readInt(settings_keys::kPersianDigits, 0) == kOn;
}

}  // namespace tarvex::app
