// What each menu item opens: every tool's window, modally, and the month window beside them.
#include <string>
#include <vector>

#include "app/about_dialog.h"
#include "app/persian_digits.h"
#include "app/rule_choices.h"
#include "app/settings_dialog.h"
#include "app/tarvex_dlg.h"
#include "lists/all_dates_dialog.h"
#include "lists/leap_list_dialog.h"
#include "lists/year_list_dialog.h"
#include "lists/zodiac_dialog.h"
#include "month/month_dialog.h"
#include "month/program_events.h"
#include "platform/qt_text.h"
#include "tools/cross_dialog.h"
#include "tools/date_arithmetic_dialog.h"
#include "tools/serial_dialog.h"
#include "tools/time_dialog.h"
#include "tools/today_dialog.h"

namespace tarvex::app {

void CTarvexDlg::openTool(MenuCommand command) {
    switch (command) {
        case MenuCommand::AllDates:
            // The table checks first that its grid can be made, and opens whatever the answer.
            lists::OpenAllDatesTable(*this, services_.messages);
            break;
        case MenuCommand::ShamsiLeapList:
            lists::OpenShamsiLeapList(*this, services_.messages);
            break;
        case MenuCommand::QamariLeapList:
            lists::OpenQamariLeapList(*this, services_.messages);
            break;
        case MenuCommand::MiladiLeapList:
            lists::OpenMiladiLeapList(*this, services_.messages);
            break;
        case MenuCommand::ShamsiYearDays:
            lists::OpenShamsiYearList(*this, services_.settings, services_.messages);
            break;
        case MenuCommand::MiladiYearDays:
            lists::OpenMiladiYearList(*this, services_.messages);
            break;
        case MenuCommand::Zodiac:
            lists::OpenZodiacMonths(this);
            break;
        case MenuCommand::CrossConversion:
            tools::OpenCrossDialog(*this, services_.messages);
            break;
        case MenuCommand::DayNumber:
            tools::OpenSerialDialog(*this, services_.messages);
            break;
        case MenuCommand::Today:
            tools::OpenTodayDialog(*this, services_.clock, services_.messages);
            break;
        case MenuCommand::TimeTools:
            tools::OpenTimeDialog(*this, services_.clock, services_.settings, services_.messages);
            break;
        case MenuCommand::DateArithmetic:
            tools::OpenDateArithmeticDialog(*this, services_.messages);
            break;
        case MenuCommand::Settings: {
            // The settings command: what the window hands back on OK is stored. The colour and
            // glass mode take effect at the next start; the calendar rules at once, here in the
            // today panel and in every window at its next conversion; the tray's day and the
            // digits at once, the digits in this window, the month window and every window
            // opened after.
            OwnedColourChooser colours(services_.colours, *this);
            OwnedReporter messages(services_.messages, *this);
            CColorDlgclr settings(services_.settings, colours, messages, this);
            colours.setOwner(settings);
            messages.setOwner(settings);
            if (settings.exec() == QDialog::Accepted) {
                StoreSettings(services_.settings, settings.values());
                ShowPersianDigits(PersianDigitsOn(services_.settings));
                showFields();
                applyStoredRules();
            }
            break;
        }
        case MenuCommand::MonthCalendar:
            openMonthWindow();
            break;
        case MenuCommand::About: {
            CAboutDlg1 about(services_.settings, services_.clock, this);
            about.exec();
            break;
        }
    }
}

void CTarvexDlg::applyStoredRules() {
    cal::setRulesInForce(StoredRules(services_.settings));
    fillToday();
    if (monthWindow_)
        monthWindow_->follow(cal::rulesInForce(), Language::fromSetting(services_.settings.readInt(
                                                      settings_keys::kLanguage, 0)));
    applyTrayDay();
}

void CTarvexDlg::useIranQamariRule() {
    // Iran's announced months need no offset to meet the announced calendar: the offset goes
    // back to 0 with them.
    RuleChoices choices = ReadRuleChoices(services_.settings);
    choices.qamari = QamariRuleChoice::Iran;
    choices.qamariOffset = 0;
    services_.settings.write(RuleChoiceValues(choices));
    applyStoredRules();
}

void CTarvexDlg::openMonthWindow() {
    if (!monthWindow_ || !monthWindow_->isVisible()) {
        // A closed window is made anew, with the user's file read again for any change.
        monthWindow_.reset();
        events_ = std::make_unique<month::ProgramEvents>(
            month::LoadProgramEvents(month::UserEventsPath()));
        monthWindow_ = std::make_unique<month::MonthDialog>(
            cal::rulesInForce(),
            Language::fromSetting(services_.settings.readInt(settings_keys::kLanguage, 0)),
            events_->index, services_.clock);
        connect(monthWindow_.get(), &month::MonthDialog::iranRuleRequested, this,
                &CTarvexDlg::useIranQamariRule);
        monthWindow_->show();
        reportEventsFile(*events_);
    }
    monthWindow_->setWindowState(monthWindow_->windowState() & ~Qt::WindowMinimized);
    monthWindow_->raise();
    monthWindow_->activateWindow();
}

void CTarvexDlg::reportEventsFile(const month::ProgramEvents& events) {
    // Each fault of the user's file is told once: not again while the file stays as it was.
    const bool englishLabels =
        Language::fromSetting(services_.settings.readInt(settings_keys::kLanguage, 0))
            .englishLabels();
    const std::vector<std::string> report = month::EventsFileReport(events, !englishLabels);
    if (report.empty() || report == eventsReported_)
        return;
    eventsReported_ = report;
    std::string message;
    for (const std::string& line : report) message += line + "\n";
    message.pop_back();
    services_.messages.report(*monthWindow_, message);
}

}  // namespace tarvex::app
