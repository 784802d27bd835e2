// The program's message box: the text, one OK button and the program's name as the title,
// modal over the window the user is working in. It is the reporter the windows hand to the
// engine and the commands.
#pragma once

#include <QString>

#include "calendar/reporter.h"

namespace tarvex {

class ModalMessageBox final : public Reporter {
  public:
    explicit ModalMessageBox(QString title) : title_(std::move(title)) {}
    void report(std::string_view message) override;

  private:
    QString title_;
};

}  // namespace tarvex
