// The program's message box: the text, one OK button and the program's name as the title, modal
// over the window the message concerns. It is what the windows' reporters show their messages in.
#pragma once

#include <QString>

#include "platform/window_messages.h"

namespace tarvex {

class ModalMessageBox final : public WindowMessages {
  public:
    explicit ModalMessageBox(QString title) : title_(std::move(title)) {}
    void report(QWidget& owner, std::string_view message) override;

  private:
    QString title_;
};

}  // namespace tarvex
