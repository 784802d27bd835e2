// The spin box's number in the digits in force; Qt's own reading takes the Latin digits.
#include "widgets/number_spin_box.h"

#include "platform/qt_text.h"

namespace tarvex::widgets {

QString NumberSpinBox::textFromValue(int value) const {
    return ShownDigits(QSpinBox::textFromValue(value));
}

int NumberSpinBox::valueFromText(const QString& text) const {
    return QSpinBox::valueFromText(LatinDigits(text));
}

QValidator::State NumberSpinBox::validate(QString& text, int& position) const {
    // The text is judged as Latin digits and kept as typed.
    QString latin = LatinDigits(text);
    return QSpinBox::validate(latin, position);
}

}  // namespace tarvex::widgets
