// The settings window's decisions, free of widgets.
#include "app/settings_model.h"

#include <limits>

#include "app/persian_digits.h"
#include "app/settings_texts.h"
#include "app/tray_day.h"
#include "commands/command_texts.h"
#include "commands/language.h"
#include "tools/number_field.h"

namespace tarvex::app {

namespace {

constexpr std::uint32_t kByteMask = 0xFF;
constexpr int kGreenShift = 8;
constexpr int kBlueShift = 16;
constexpr int kDecimalBase = 10;

std::size_t indexOf(SettingsField field) {
    return static_cast<std::size_t>(field);
}

std::u16string decimal(std::int64_t value) {
    const std::string digits = std::to_string(value);
    return {digits.begin(), digits.end()};
}

// COLOR as the window reads it: blanks skipped, then digits up to the first other character;
// no digits give 0 and a number past 32 bits stops at the largest.
std::uint32_t storedColour(std::string_view text) {
    std::size_t at = text.find_first_not_of(" \t");
    std::uint64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * kDecimalBase + static_cast<std::uint64_t>(text[at] - '0');
        if (value > std::numeric_limits<std::uint32_t>::max())
            return std::numeric_limits<std::uint32_t>::max();
    }
    return static_cast<std::uint32_t>(value);
}

Rgb colourOf(std::uint32_t value) {
    return {static_cast<int>(value & kByteMask),
            static_cast<int>((value >> kGreenShift) & kByteMask),
            static_cast<int>((value >> kBlueShift) & kByteMask)};
}

std::string rangeMessage() {
    std::string message(settings_texts::kEnterIntegerBetween);
    message.replace(message.find("%1"), 2, std::to_string(kLeastLevel));
    message.replace(message.find("%2"), 2, std::to_string(kMostLevel));
    return message;
}

}  // namespace

std::uint32_t ColourValue(Rgb colour) {
    return (static_cast<std::uint32_t>(colour.red) & kByteMask) |
           ((static_cast<std::uint32_t>(colour.green) & kByteMask) << kGreenShift) |
           ((static_cast<std::uint32_t>(colour.blue) & kByteMask) << kBlueShift);
}

void StoreSettings(SettingsStore& store, const SettingsValues& values) {
    const std::array<SettingsValue, 3> rules = RuleChoiceValues(values.rules);
    const SettingsValue all[] = {{settings_keys::kColor, std::to_string(values.colour)},
                                 {settings_keys::kGlass, values.glass ? "1" : "0"},
                                 {settings_keys::kOpacity, std::to_string(values.level)},
                                 {settings_keys::kDaylight, values.daylight ? "1" : "0"},
                                 rules[0],
                                 rules[1],
                                 rules[2],
                                 {settings_keys::kTrayDay, values.trayDay ? "1" : "0"},
                                 {settings_keys::kPersianDigits, values.persianDigits ? "1" : "0"}};
    store.write(all);
}

SettingsModel::SettingsModel(const SettingsStore& settings, ColourChooser& chooser)
    : chooser_(chooser) {
    const std::string colour = settings.readText(settings_keys::kColor, "");
    showInFields(colour.empty() ? kDefaultBackground : colourOf(storedColour(colour)));

    glass_ = settings.readInt(settings_keys::kGlass, 0) != 0;
    levelEnabled_ = glass_;
    // With glass mode off the level shows the least the field takes, so an OK stores a level
    // that reads back sensibly.
    level_ = glass_ ? settings.readInt(settings_keys::kOpacity, 0) : kLeastLevel;
    texts_[indexOf(SettingsField::Level)] = decimal(level_);

    daylight_ = settings.readInt(settings_keys::kDaylight, 0) != 0;
    rules_ = ReadRuleChoices(settings);
    trayDay_ = TrayDayOn(settings);
    persianDigits_ = PersianDigitsOn(settings);
    englishLabels_ =
        Language::fromSetting(settings.readInt(settings_keys::kLanguage, 0)).englishLabels();
}

std::string_view SettingsModel::trayDayCaption() const {
    return englishLabels_ ? settings_texts::kTrayDayEnglish : settings_texts::kTrayDay;
}

std::string_view SettingsModel::persianDigitsCaption() const {
    return englishLabels_ ? settings_texts::kPersianDigitsEnglish : settings_texts::kPersianDigits;
}

const std::u16string& SettingsModel::text(SettingsField field) const {
    return texts_[indexOf(field)];
}

void SettingsModel::setText(SettingsField field, std::u16string_view text) {
    texts_[indexOf(field)] = text;
}

Refusal SettingsModel::readFields() {
    std::array<int, 3> components{};
    constexpr std::array<SettingsField, 3> kColourFields = {
        SettingsField::Red, SettingsField::Green, SettingsField::Blue};
    for (std::size_t i = 0; i < kColourFields.size(); ++i) {
        const std::optional<std::uint32_t> value = ReadUnsignedField(text(kColourFields[i]));
        if (!value)
            return FieldRefusal{std::string(command_texts::kEnterPositiveInteger),
                                kColourFields[i]};
        // Only the low byte counts: 256 is red 0, 300 is 44.
        components[i] = static_cast<int>(*value & kByteMask);
    }
    const std::optional<std::int32_t> level = ReadIntegerField(text(SettingsField::Level));
    if (!level)
        return FieldRefusal{std::string(command_texts::kEnterInteger), SettingsField::Level};
    // The range holds whether or not the field is enabled.
    if (*level < kLeastLevel || *level > kMostLevel)
        return FieldRefusal{rangeMessage(), SettingsField::Level};
    read_ = {components[0], components[1], components[2]};
    level_ = *level;
    return std::nullopt;
}

void SettingsModel::showInFields(Rgb colour) {
    texts_[indexOf(SettingsField::Red)] = decimal(colour.red);
    texts_[indexOf(SettingsField::Green)] = decimal(colour.green);
    texts_[indexOf(SettingsField::Blue)] = decimal(colour.blue);
    read_ = colour;
    preview_ = colour;
}

Refusal SettingsModel::showColour() {
    Refusal refusal = readFields();
    if (!refusal)
        preview_ = read_;
    return refusal;
}

Refusal SettingsModel::chooseColour() {
    if (Refusal refusal = readFields())
        return refusal;
    if (const std::optional<Rgb> chosen = chooser_.choose(Rgb{0, 0, 0}))
        showInFields(*chosen);
    return std::nullopt;
}

Refusal SettingsModel::defaultColour() {
    if (Refusal refusal = readFields())
        return refusal;
    showInFields(kDefaultBackground);
    return std::nullopt;
}

Refusal SettingsModel::setGlass(bool on) {
    // The box shows the click at once; the level field follows it once the fields read well.
    glass_ = on;
    if (Refusal refusal = readFields())
        return refusal;
    levelEnabled_ = on;
    return std::nullopt;
}

Refusal SettingsModel::previewFocused() {
    return readFields();
}

Refusal SettingsModel::accept() {
    return readFields();
}

SettingsValues SettingsModel::values() const {
    return {ColourValue(read_), glass_, level_, daylight_, rules_, trayDay_, persianDigits_};
}

}  // namespace tarvex::app
