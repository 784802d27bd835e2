// The save dialog of the list windows: Qt's file dialog in save mode with the list's default
// name and title, ".txt" added to a bare name, text files or Word documents, and the question
// before an existing file is replaced.
#pragma once

#include <QStringList>

#include "lists/list_export.h"

class QWidget;

namespace tarvex::lists {

// The two file types of the dialog, text files first, as "Text Files (*.txt)".
QStringList SaveNameFilters();

class QtSaveFileChooser final : public SaveFileChooser {
  public:
    explicit QtSaveFileChooser(QWidget* owner = nullptr) : owner_(owner) {}
    // The window the dialog is modal over.
    void setOwner(QWidget* owner) { owner_ = owner; }
    std::optional<std::string> chooseFile(const ListSaveSpec& spec) override;

  private:
    QWidget* owner_;
};

}  // namespace tarvex::lists
