// What the list window tests share: widgets found by name, the program's texts as Qt strings, a
// save dialog that answers from a script, a folder for the saved files, and a look into a modal
// window while it is open.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "lists/list_export.h"
#include "tests/recording_reporter.h"
#include "widgets/decorations/colour_list.h"

// Failures print the texts themselves, not their UTF-16 units.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace tarvex::lists::testing {

inline QString qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename T>
T* Find(const QWidget& window, const char* name) {
    T* widget = window.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
}

// The save dialog: gives the next scripted path (nothing for a cancel) and keeps each question.
class FakeChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const ListSaveSpec& spec) override {
        asked.push_back(spec);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<ListSaveSpec> asked;
};

inline QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The text of a counted Unicode file, the count checked against the units that follow.
inline QString CountedText(const QByteArray& bytes) {
    constexpr int kTwoByteCountStart = 4;
    EXPECT_GE(bytes.size(), kTwoByteCountStart + 2);
    EXPECT_EQ(bytes.left(4), QByteArray("\xFF\xFE\xFF\xFF", 4));
    const int count = static_cast<unsigned char>(bytes[4]) | static_cast<unsigned char>(bytes[5])
                                                                 << 8;
    const QByteArray units = bytes.mid(6);
    EXPECT_EQ(units.size(), 2 * count);
    return QString(reinterpret_cast<const QChar*>(units.constData()), count);
}

inline std::vector<QString> Lines(const deco::ColourList& list) {
    std::vector<QString> lines;
    for (int i = 0; i < list.lineCount(); ++i) lines.push_back(list.lineText(i));
    return lines;
}

// Runs inspect on the modal window that the next action opens, then closes that window.
inline void WhenModalOpens(std::function<void(QWidget&)> inspect) {
    QTimer::singleShot(0, [inspect = std::move(inspect)] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        inspect(*modal);
        modal->close();
    });
}

inline void DoubleClickLine(deco::ColourList& list, int line) {
    list.scrollToItem(list.item(line));
    const QRect rect = list.visualItemRect(list.item(line));
    // The first click of the two presses the line, the second comes as the double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace tarvex::lists::testing
