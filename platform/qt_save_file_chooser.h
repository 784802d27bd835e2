// The save dialog over Qt's file dialog in save mode: the offered name and title, the file types
// it is given, the default extension added to a bare name, and the question before an existing
// file is replaced.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

#include "platform/save_file_chooser.h"

class QWidget;

namespace tarvex {

// The dialog's file types, written "description|pattern|description|pattern||", as Qt names
// them: "Text Files (*.txt)".
QStringList SaveNameFilters(std::string_view fileTypes);

class QtSaveFileChooser final : public SaveFileChooser {
  public:
    // The default extension with its dot, ".txt".
    QtSaveFileChooser(std::string_view fileTypes, std::string_view defaultExtension,
                      QWidget* owner = nullptr);
    // The window the dialog is modal over.
    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<std::string> chooseFile(const SaveRequest& request) override;

  private:
    QStringList filters_;
    QString defaultSuffix_;
    QWidget* owner_;
};

}  // namespace tarvex
