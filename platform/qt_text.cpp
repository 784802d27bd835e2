// The conversions between the models' texts and Qt strings, and the digits the windows show.
#include "platform/qt_text.h"

namespace tarvex {

namespace {

constexpr char16_t kPersianZero = u'\u06F0';
constexpr char16_t kPersianNine = u'\u06F9';

// Set between windows' updates on the program's one thread of windows.
bool persianDigits = false;

}  // namespace

void ShowPersianDigits(bool on) {
    persianDigits = on;
}

bool PersianDigitsShown() {
    return persianDigits;
}

QString qt(std::string_view text) {
    return ShownDigits(qtAsIs(text));
}

QString qtAsIs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ShownDigits(QString text) {
    if (!persianDigits)
        return text;
    for (QChar& unit : text) {
        if (unit >= u'0' && unit <= u'9')
            unit = QChar(static_cast<char16_t>(kPersianZero + (unit.unicode() - u'0')));
    }
    return text;
}

QString LatinDigits(QString text) {
    for (QChar& unit : text) {
        if (unit >= kPersianZero && unit <= kPersianNine)
            unit = QChar(static_cast<char16_t>(u'0' + (unit.unicode() - kPersianZero)));
    }
    return text;
}

QLocale ShownDigitsLocale(const QLocale& own) {
    return persianDigits ? QLocale(QLocale::Persian, QLocale::Iran) : own;
}

std::u16string_view Utf16Of(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace tarvex
