// Qt's own texts in the windows' language: the message box's OK and a line edit's right-click menu
// speak Persian where LANG is 0 or missing, and Qt's English otherwise.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <array>
#include <memory>
#include <optional>

#include "app/qt_own_texts.h"
#include "platform/memory_settings_store.h"
#include "platform/message_box.h"
#include "tests/widget_test_kit.h"

namespace tarvex::app {
namespace {

// A menu item's words: without its shortcut (after a tab) and its mnemonic's ampersand.
QString Words(const QString& text) {
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
}

// The OK button of the program's message box, as the user sees it.
QString OkOfTheMessageBox() {
    QString ok;
    tarvex::testing::WhenModalOpens([&ok](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        ok = Words(box->button(QMessageBox::Ok)->text());
    });
    QDialog owner;
    ModalMessageBox(QStringLiteral("tarvex")).report(owner, "لطفا تاریخ را وارد کنید");
    return ok;
}

// The items of a line edit's right-click menu, in order, separators left out.
QStringList LineEditMenu() {
    QLineEdit field;
    field.setText(QStringLiteral("1403/01/01"));
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            items.push_back(Words(action->text()));
    }
    return items;
}

TEST(QtOwnTexts, SpeakPersianInPersianWindowsAndEnglishInEnglishOnes) {
    const QStringList englishMenu = {
        QStringLiteral("Undo"),       QStringLiteral("Redo"),  QStringLiteral("Cut"),
        QStringLiteral("Copy"),       QStringLiteral("Paste"), QStringLiteral("Delete"),
        QStringLiteral("Select All"),
    };
    struct Case {
        std::optional<int> stored;  // LANG, or nothing stored
        bool persian;
    };
    constexpr std::array<Case, 4> kCases = {{
        {std::nullopt, true},
        {0, true},
        {1, false},
        // English messages stand beside Qt's buttons in the other languages' windows.
        {2, false},
    }};
    const Qt::LayoutDirection direction = QGuiApplication::layoutDirection();
    for (const Case& c : kCases) {
        const std::string which = c.stored ? "LANG " + std::to_string(*c.stored) : "no LANG";
        MemorySettingsStore settings;
        if (c.stored)
            settings.writeInt(settings_keys::kLanguage, *c.stored);
        const std::unique_ptr<QTranslator> texts = InstallQtOwnTexts(settings);

        const QString ok = OkOfTheMessageBox();
        const QStringList menu = LineEditMenu();
        ASSERT_EQ(menu.size(), englishMenu.size()) << which;
        if (c.persian) {
            EXPECT_TRUE(ok.isRightToLeft()) << which << ": " << ok.toStdString();
            for (qsizetype i = 0; i < menu.size(); ++i) {
                EXPECT_TRUE(menu[i].isRightToLeft())
                    << which << ": " << englishMenu[i].toStdString() << " is "
                    << menu[i].toStdString();
            }
        } else {
            EXPECT_EQ(ok.toStdString(), "OK") << which;
            EXPECT_EQ(menu.join(u',').toStdString(), englishMenu.join(u',').toStdString()) << which;
        }
        // The windows keep choosing their own direction: Qt's Persian turns none of them.
        EXPECT_EQ(QGuiApplication::layoutDirection(), direction) << which;
    }
}

}  // namespace
}  // namespace tarvex::app
