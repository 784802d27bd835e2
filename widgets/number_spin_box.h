// A spin box that shows its number in the digits the windows show and reads both kinds typed.
#pragma once

#include <QSpinBox>

namespace tarvex::widgets {

class NumberSpinBox final : public QSpinBox {
    Q_OBJECT

  public:
    using QSpinBox::QSpinBox;

  protected:
    QString textFromValue(int value) const override;
    int valueFromText(const QString& text) const override;
    QValidator::State validate(QString& text, int& position) const override;
};

}  // namespace tarvex::widgets
