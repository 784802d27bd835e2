// The tray icon the main window hides behind: made at the first minimising with its tooltip,
// kept until the program ends. Its menu asks the window to show itself or to end the program.
#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <memory>

class QMenu;
class QSystemTrayIcon;

namespace tarvex::app {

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

  signals:
    void showRequested();
    void exitRequested();
};

// The desktop's notification area, through QSystemTrayIcon, with icon 182 and the menu
// "نمايش" (default, bold), a separator and "خروج".
class SystemTray final : public Tray {
    Q_OBJECT
  public:
    SystemTray();
    ~SystemTray() override;

    bool available() const override;
    void place(const QString& tooltip) override;
    void remove() override;
    bool placed() const override;

  private:
    std::unique_ptr<QMenu> menu_;
    std::unique_ptr<QSystemTrayIcon> icon_;
};

}  // namespace tarvex::app
