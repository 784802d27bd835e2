// CColorDlgclr: the settings window. The background colour of the main window with its preview,
// glass mode with its level, the daylight rule of the world clock, today's day on the tray icon,
// the Persian digits and the calendar rules; OK hands the values back.
#pragma once

#include <QDialog>
#include <array>

#include "app/settings_model.h"
#include "calendar/reporter.h"
#include "platform/colour_chooser.h"
#include "platform/settings_store.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace tarvex::app {

class CColorDlgclr final : public QDialog {
    Q_OBJECT
  public:
    // Reads the settings as it opens; messages shows the fields' refusals.
    CColorDlgclr(const SettingsStore& settings, ColourChooser& chooser, Reporter& messages,
                 QWidget* parent = nullptr);

    // What to store after the window closed with OK.
    SettingsValues values() const { return model_.values(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void build();
    QLineEdit* makeNumberField(const char* name);
    QGroupBox* makeCalendarGroup();
    // Shows the refusal, if any, and puts the focus in its field; true when there was none.
    bool passed(const Refusal& refusal);
    void showModel();
    void colourTyped(SettingsField field, const QString& text);
    void pressOk();

    SettingsModel model_;
    Reporter& messages_;
    std::array<QLineEdit*, 4> fields_{};  // in SettingsField order
    QLineEdit* preview_ = nullptr;
    QCheckBox* glass_ = nullptr;
    QCheckBox* daylight_ = nullptr;
    QCheckBox* trayDay_ = nullptr;
    QCheckBox* persianDigits_ = nullptr;
    QComboBox* shamsiRule_ = nullptr;
    QComboBox* qamariRule_ = nullptr;
    QSpinBox* qamariOffset_ = nullptr;
    QPushButton* ok_ = nullptr;
};

}  // namespace tarvex::app
