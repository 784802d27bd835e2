// The tray icon over QSystemTrayIcon; a click opens the menu, a double click shows the window.
#include "platform/tray.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QStyleHints>
#include <QSystemTrayIcon>
#include <chrono>

#include "platform/fonts.h"
#include "platform/qt_ticker.h"

namespace tarvex {

namespace {

// The notification area shows at most this many characters of a tooltip.
constexpr qsizetype kTooltipLength = 64;

}  // namespace

SystemTray::SystemTray(QIcon icon, QString showItem, QString monthItem, QString exitItem,
                       std::unique_ptr<Ticker> clickWait)
    : ownPicture_(std::move(icon)),
      picture_(ownPicture_),
      showItem_(std::move(showItem)),
      monthItem_(std::move(monthItem)),
      exitItem_(std::move(exitItem)),
      clicks_(
          clickWait ? std::move(clickWait) : std::make_unique<QtTicker>(),
          [this] { menu_->popup(clickedAt_); }, [this] { emit showRequested(); }) {}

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
    QAction* month = menu_->addAction(monthItem_);
    menu_->addSeparator();
    QAction* exit = menu_->addAction(exitItem_);
    connect(show, &QAction::triggered, this, &Tray::showRequested);
    connect(month, &QAction::triggered, this, &Tray::monthRequested);
    connect(exit, &QAction::triggered, this, &Tray::exitRequested);

    icon_ = std::make_unique<QSystemTrayIcon>(picture_, this);
    icon_->setObjectName(QStringLiteral("trayIcon"));
    icon_->setToolTip(tooltip.left(kTooltipLength));
    icon_->setContextMenu(menu_.get());
    connect(icon_.get(), &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                switch (reason) {
                    case QSystemTrayIcon::Trigger:
                        // The menu opens where the click was, not where the mouse went since.
                        clickedAt_ = QCursor::pos();
                        clicks_.pressed(std::chrono::milliseconds(
                            QGuiApplication::styleHints()->mouseDoubleClickInterval()));
                        break;
                    case QSystemTrayIcon::DoubleClick:
                        clicks_.doubleClicked();
                        break;
                    default:
                        clicks_.cancel();
                        break;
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

void SystemTray::setLook(const QIcon& picture, const QString& tooltip) {
    picture_ = picture.isNull() ? ownPicture_ : picture;
    if (!icon_)
        return;
    icon_->setIcon(picture_);
    icon_->setToolTip(tooltip.left(kTooltipLength));
}

}  // namespace tarvex
