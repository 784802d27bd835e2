// The tray icon the main window hides behind: placed with its tooltip, kept until the program
// ends. Its menu asks the window to show itself, to open the month's calendar or to end the
// program.
#pragma once

#include <QIcon>
#include <QObject>
#include <QPoint>
#include <QString>
#include <memory>

#include "platform/ticker.h"
#include "platform/tray_clicks.h"

class QMenu;
class QSystemTrayIcon;

namespace tarvex {

class Tray : public QObject {
    Q_OBJECT
  public:
    // False where the desktop has no notification area: the window then minimises normally.
    virtual bool available() const = 0;
    // Puts the icon in the notification area with its tooltip; once placed it stays until
    // removed when the program ends.
    virtual void place(const QString& tooltip) = 0;
    virtual void remove() = 0;
    virtual bool placed() const = 0;
    // What the icon shows from now on: the picture given, or the tray's own picture for a null
    // icon, and the tooltip. An icon not placed yet is placed later with this picture and the
    // tooltip it is placed with.
    virtual void setLook(const QIcon& picture, const QString& tooltip) = 0;

  signals:
    void showRequested();
    void monthRequested();
    void exitRequested();
};

// The desktop's notification area, through QSystemTrayIcon, with the icon given and a menu of
// the show item (default, bold), the month item, a separator and the exit item. A double click asks
// for the window; a left click opens the menu once the desktop's double-click interval has passed
// without a second click (measured on clickWait, a Qt timer when none is given); a right click
// opens the menu at once.
class SystemTray : public Tray {
    Q_OBJECT
  public:
    SystemTray(QIcon icon, QString showItem, QString monthItem, QString exitItem,
               std::unique_ptr<Ticker> clickWait = nullptr);
    ~SystemTray() override;

    bool available() const override;
    void place(const QString& tooltip) override;
    void remove() override;
    bool placed() const override;
    void setLook(const QIcon& picture, const QString& tooltip) override;

  private:
    const QIcon ownPicture_;
    QIcon picture_;
    QString showItem_;
    QString monthItem_;
    QString exitItem_;
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
    QPoint clickedAt_;
    TrayClicks clicks_;
};

}  // namespace tarvex
