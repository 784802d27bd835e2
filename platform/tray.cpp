// The tray icon over QSystemTrayIcon; a click opens the menu, a double click shows the window.
#include "platform/tray.h"

#include <QCursor>
#include <QMenu>
#include <QSystemTrayIcon>

#include "platform/fonts.h"

namespace tarvex {

namespace {

// The notification area shows at most this many characters of a tooltip.
constexpr qsizetype kTooltipLength = 64;

}  // namespace

SystemTray::SystemTray(QIcon icon, QString showItem, QString exitItem)
    : picture_(std::move(icon)), showItem_(std::move(showItem)), exitItem_(std::move(exitItem)) {}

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
    QAction* show = menu_->addAction(showItem_);
    QFont bold = menu_->font();
    bold.setBold(true);
    show->setFont(bold);
    menu_->setDefaultAction(show);
    menu_->addSeparator();
    QAction* exit = menu_->addAction(exitItem_);
    connect(show, &QAction::triggered, this, &Tray::showRequested);
    connect(exit, &QAction::triggered, this, &Tray::exitRequested);

    icon_ = std::make_unique<QSystemTrayIcon>(picture_);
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

}  // namespace tarvex
