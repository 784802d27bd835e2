// The menu bar of the main window: the tools menu and the help menu, item by item, in order.
#pragma once

#include <array>
#include <string_view>

#include "app/main_texts.h"

namespace tarvex::app {

enum class MenuCommand {
    ShamsiLeapList,
    QamariLeapList,
    MiladiLeapList,
    ShamsiYearDays,
    MiladiYearDays,
    AllDates,
    CrossConversion,
    DayNumber,
    Today,
    TimeTools,
    DateArithmetic,
    Zodiac,
    Settings,
    MonthCalendar,
    About,
};

enum class Menu { Tools, Help };

struct MenuItem {
    MenuCommand command;
    Menu menu;
    bool separatorBefore;
    std::string_view text;
    const char* objectName;
};

inline constexpr std::array<MenuItem, 15> kMenuItems = {{
    {MenuCommand::ShamsiLeapList, Menu::Tools, false, main_texts::kShamsiLeapList,
     "menuShamsiLeapList"},
    {MenuCommand::QamariLeapList, Menu::Tools, false, main_texts::kQamariLeapList,
     "menuQamariLeapList"},
    {MenuCommand::MiladiLeapList, Menu::Tools, false, main_texts::kMiladiLeapList,
     "menuMiladiLeapList"},
    {MenuCommand::ShamsiYearDays, Menu::Tools, false, main_texts::kShamsiYearDays,
     "menuShamsiYearDays"},
    {MenuCommand::MiladiYearDays, Menu::Tools, false, main_texts::kMiladiYearDays,
     "menuMiladiYearDays"},
    {MenuCommand::AllDates, Menu::Tools, false, main_texts::kAllDates, "menuAllDates"},
    {MenuCommand::CrossConversion, Menu::Tools, true, main_texts::kCrossConversion,
     "menuCrossConversion"},
    {MenuCommand::DayNumber, Menu::Tools, false, main_texts::kDayNumber, "menuDayNumber"},
    {MenuCommand::Today, Menu::Tools, false, main_texts::kToday, "menuToday"},
    {MenuCommand::TimeTools, Menu::Tools, false, main_texts::kTimeTools, "menuTimeTools"},
    {MenuCommand::DateArithmetic, Menu::Tools, false, main_texts::kDateArithmetic,
     "menuDateArithmetic"},
    {MenuCommand::Zodiac, Menu::Tools, true, main_texts::kZodiac, "menuZodiac"},
    {MenuCommand::Settings, Menu::Tools, true, main_texts::kSettings, "menuSettings"},
    {MenuCommand::MonthCalendar, Menu::Tools, true, main_texts::kMonthCalendar,
     "menuMonthCalendar"},
    {MenuCommand::About, Menu::Help, false, main_texts::kAbout, "menuAbout"},
}};

}  // namespace tarvex::app
