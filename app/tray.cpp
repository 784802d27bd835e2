// The tray icon over QSystemTrayIcon; a click opens the menu, a double click shows the window.
#include "app/tray.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "app/main_texts.h"
#include "platform/fonts.h"
#include "platform/qt_text.h"
#include "widgets/program_icon.h"

namespace tarvex::app {

namespace {

// The notification area shows at most this many characters of a tooltip.
constexpr qsizetype kTooltipLength = 64;

}  // namespace

SystemTray::SystemTray() = default;
SystemTray::~SystemTray() = default;

bool SystemTray::available() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void SystemTray::place(const QString& tooltip) {
    if (icon_)
        return;
    menu_ = std::make_unique<QMenu>();
    menu_->setObjectName(QStringLiteral("trayMenu"));
    menu_->setLayoutDirection(Qt::RightToLeft);
    menu_->setFont(WindowFont());
    QAction* show = menu_->addAction(qt(main_texts::kTrayShow));
    QFont bold = menu_->font();
    bold.setBold(true);
    show->setFont(bold);
    menu_->setDefaultAction(show);
    menu_->addSeparator();
    QAction* exit = menu_->addAction(qt(main_texts::kTrayExit));
    connect(show, &QAction::triggered, this, &Tray::showRequested);
    connect(exit, &QAction::triggered, this, &Tray::exitRequested);

    icon_ = std::make_unique<QSystemTrayIcon>(widgets::ProgramIcon(widgets::IconId::Tray));
    icon_->setToolTip(tooltip.left(kTooltipLength));
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick) {
                    emit showRequested();
                } else if (reason == QSystemTrayIcon::Trigger) {
                    menu_->popup(QCursor::pos());
                }
            });
    icon_->show();
}

void SystemTray::remove() {
    if (icon_)
        icon_->hide();
}

bool SystemTray::placed() const {
    return icon_ != nullptr;
}

}  // namespace tarvex::app
