// What the list window tests share: the window test kit, a save dialog that answers from a
// script, the saved files read back, and a list's lines.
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
#include "platform/atomic_file_writer.h"
#include "tests/recording_reporter.h"
#include "tests/widget_test_kit.h"
#include "widgets/decorations/colour_list.h"

namespace tarvex::lists::testing {

using namespace tarvex::testing;

// The save dialog: gives the next scripted path (nothing for a cancel) and keeps each question.
class FakeChooser final : public SaveFileChooser {
  public:
    std::optional<std::string> chooseFile(const SaveRequest& request) override {
        asked.push_back(request);
        return answer;
    }
    std::optional<std::string> answer;
    std::vector<SaveRequest> asked;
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

inline void DoubleClickLine(deco::ColourList& list, int line) {
    list.scrollToItem(list.item(line));
    const QRect rect = list.visualItemRect(list.item(line));
    // The first click of the two presses the line, the second comes as the double click.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, rect.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, rect.center());
}

}  // namespace tarvex::lists::testing
