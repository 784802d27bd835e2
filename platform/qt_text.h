// The models' UTF-8 texts as Qt strings, and a Qt string's UTF-16 units as the models read typed
// input: the conversions at the widget edge.
#pragma once

#include <QString>
#include <string_view>

namespace tarvex {

QString qt(std::string_view text);

// The UTF-16 units of a field's text; valid while text is.
std::u16string_view Utf16Of(const QString& text);

}  // namespace tarvex
