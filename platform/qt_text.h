// The models' UTF-8 texts as Qt strings, and a Qt string's UTF-16 units as the models read typed
// input: the conversions at the widget edge. Every text a window shows passes through qt(), which
// writes its numbers in the digits the user chose.
#pragma once

#include <QLocale>
#include <QString>
#include <string_view>

namespace tarvex {

// The digits the windows show their numbers in: Latin as the models write them, or Persian
// (U+06F0..U+06F9). The program sets them as it starts and after the settings window's OK; a
// window shows the digits in force when it sets its texts.
void ShowPersianDigits(bool on);
bool PersianDigitsShown();

// A model's text as a window shows it: its ASCII digits in the digits in force.
QString qt(std::string_view text);
// A text passed on as it is, digits and all: a file name, a file type, a link's target, a field's
// text that goes into a file.
QString qtAsIs(std::string_view text);

// A text made by Qt (a spin box's number, a clock's day) in the digits in force.
QString ShownDigits(QString text);
// The text with Persian digits written as ASCII ones, for a reader that takes only those.
QString LatinDigits(QString text);
// The locale a time picker shows its numbers in: Iran's, whose digits are the Persian ones and
// which reads both kinds typed, while Persian digits are in force; otherwise the picker's own.
QLocale ShownDigitsLocale(const QLocale& own);

// The UTF-16 units of a field's text; valid while text is.
std::u16string_view Utf16Of(const QString& text);

}  // namespace tarvex
