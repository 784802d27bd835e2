// Pictures of what opens over the windows, in the right-to-left style: the open tools menu, the
// tray menu, an open drop-down list, and a message box in Persian and in English.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <QDialog>
#include "app/program_tray.h"
#include "app/tarvex_dlg.h"
#include "commands/command_texts.h"
#include "platform/clock.h"
#include "platform/memory_settings_store.h"
#include "platform/qt_text.h"

#include "platform/message_box.h"
#include "platform/process_end.h"
#include "platform/qt_colour_chooser.h"
#include "screenshots/main_window_picture.h"
#include "screenshots/shot.h"
#include "screenshots/tip_picture.h"
#include "tools/serial_dialog.h"

namespace {

using namespace tarvex;

using shots::kPictureDay;
using shots::NoEnd;

void save(const QImage& picture, const QDir& out, const char* file) {
    picture.save(out.filePath(QString::fromLatin1(file)));
}

void renderToolsMenu(const QDir& out) {
    MemorySettingsStore settings;
    // The main window sets the digits from its settings: the digits of the picture's run.
    settings.writeInt(settings_keys::kPersianDigits, PersianDigitsShown() ? 1 : 0);
    FixedClock clock(kPictureDay);
    ModalMessageBox messages(QStringLiteral("tarvex"));
    NoEnd ending;
    app::ProgramTray tray;
    QtColourChooser colours;
    app::CTarvexDlg window({settings, clock, messages, ending, tray, colours});
    window.show();
    QApplication::processEvents();
    auto* bar = window.findChild<QMenuBar*>(QStringLiteral("menuBar"));
    auto* tools = window.findChild<QMenu*>(QStringLiteral("toolsMenu"));
    bar->setActiveAction(tools->menuAction());
    QApplication::processEvents();
    save(shots::WithTip(window, tools), out, "menu-tools.png");
    tools->hide();
}

void renderTrayMenu(const QDir& out) {
    app::ProgramTray tray;
    tray.place(QStringLiteral("1403/01/01"));
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QStringLiteral("trayMenu"))
            continue;
        auto* menu = qobject_cast<QMenu*>(widget);
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        save(menu->grab().toImage(), out, "menu-tray.png");
        menu->hide();
    }
    tray.remove();
}

void renderOpenList(const QDir& out) {
    SilentReporter messages;  // the picture raises none
    tools::CSerialDlg window(messages);
    window.show();
    QApplication::processEvents();
    auto* list = window.findChild<QComboBox*>(QStringLiteral("weekdayList"));
    list->showPopup();
    QApplication::processEvents();
    save(shots::WithTip(window, list->view()->window()), out, "list-open.png");
    list->hidePopup();
}

void renderMessage(const QDir& out, std::string_view message, const char* file) {
    QTimer::singleShot(0, [&out, file] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        save(box->grab().toImage(), out, file);
        box->button(QMessageBox::Ok)->click();
    });
    // A box stands over the window its message concerns; here a window never shown.
    QDialog owner;
    ModalMessageBox(QStringLiteral("tarvex")).report(owner, message);
}

const tarvex::shots::Registration reg{
    "popups", [](const QDir& out) {
        renderToolsMenu(out);
        renderTrayMenu(out);
        renderOpenList(out);
        renderMessage(out, command_texts::kEnterDate, "message-persian.png");
        renderMessage(out, command_texts::kEnterInteger, "message-english.png");
    }};

}  // namespace
