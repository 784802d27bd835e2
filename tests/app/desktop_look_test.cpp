// Every window of the program under the desktop's choices: a dark palette leaves every label, field
// and menu bar readable, and a large desktop font grows the windows without clipping a label. The
// windows are the main window with its balloon and whatever each menu item opens.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "app/tarvex_dlg.h"
#include "fake_tray.h"
#include "fakes.h"
#include "tests/dark_palette.h"
#include "tests/widget_test_kit.h"

namespace tarvex::app {
namespace {

using tarvex::testing::DarkPalette;
using testing::FakeTray;
using testing::RecordingEnd;
using testing::RecordingReporter;
using testing::RecordingSettingsStore;
using testing::ScriptedColourChooser;

constexpr double kLeastContrast = 4.5;  // WCAG's least contrast for ordinary text
constexpr double kLargeFontPoints = 16;

// WCAG's relative luminance and contrast ratio.
double Luminance(const QColor& colour) {
    const auto linear = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

double Contrast(const QColor& a, const QColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The contrast of text drawn in a rectangle of a picture: the background is the colour most of
// the rectangle has, the text the pixel that stands out from it most.
double DrawnContrast(const QImage& picture, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(picture.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[picture.pixel(x, y)];
    }
    if (counts.empty())
        return 0;
    const QRgb background =
        std::max_element(counts.begin(), counts.end(), [](const auto& a, const auto& b) {
            return a.second < b.second;
        })->first;
    double most = 1;
    for (const auto& [pixel, count] : counts)
        most = std::max(most, Contrast(QColor(pixel), QColor(background)));
    return most;
}

struct Reading {
    std::string what;
    double contrast;
};

std::string Describe(const QWidget& widget, const QString& text) {
    return widget.window()->objectName().toStdString() + " " + widget.metaObject()->className() +
           " " + widget.objectName().toStdString() + " \"" + text.toStdString() + "\"";
}

// What each shown label, enabled field and menu bar item of the window (and of the windows it
// holds, as the balloon) draws its text with, in the window's order.
std::vector<Reading> ReadContrasts(QWidget& window) {
    std::map<QWidget*, QImage> pictures;
    const auto pictureOf = [&](QWidget* top) -> const QImage& {
        auto found = pictures.find(top);
        if (found == pictures.end())
            found = pictures.emplace(top, top->grab().toImage()).first;
        return found->second;
    };
    const auto areaIn = [](const QWidget& widget, const QRect& rect) {
        return QRect(widget.mapTo(widget.window(), rect.topLeft()), rect.size());
    };
    std::vector<Reading> readings;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        readings.push_back(
            {Describe(*label, label->text()),
             DrawnContrast(pictureOf(label->window()), areaIn(*label, label->contentsRect()))});
    }
    // A field paints its text role on its base role.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (!field->isVisible() || !field->isEnabled())
            continue;
        const QPalette& palette = field->palette();
        readings.push_back({Describe(*field, field->text()),
                            Contrast(palette.color(QPalette::Active, QPalette::Text),
                                     palette.color(QPalette::Active, QPalette::Base))});
    }
    for (QMenuBar* bar : window.findChildren<QMenuBar*>()) {
        for (QAction* item : bar->actions()) {
            readings.push_back(
                {Describe(*bar, item->text()),
                 DrawnContrast(pictureOf(bar->window()), areaIn(*bar, bar->actionGeometry(item)))});
        }
    }
    return readings;
}

// Opens the main window, shows its balloon, and hands visit the main window and then each
// window a menu item opens, while it is open.
class EveryWindow {
  public:
    void visit(const std::function<void(QWidget&)>& look) {
        CTarvexDlg window({settings_, clock_, messages_, ending_, tray_, colours_});
        tarvex::testing::ShowActive(window);
        auto* input = window.findChild<QLineEdit*>(QStringLiteral("inputField"));
        QTest::keyClicks(input, QStringLiteral("1403/01/01"));
        QTest::keyClick(input, Qt::Key_Return);
        look(window);
        for (QMenu* menu : window.findChildren<QMenuBar*>().front()->findChildren<QMenu*>()) {
            for (QAction* item : menu->actions()) {
                if (item->isSeparator() || item->menu() != nullptr)
                    continue;
                bool seen = false;
                QTimer::singleShot(0, [&] {
                    auto* opened = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                    if (opened == nullptr)
                        return;
                    seen = true;
                    QApplication::processEvents();
                    look(*opened);
                    opened->reject();
                });
                item->trigger();
                // A window that stands beside the main one rather than over it (the month
                // calendar) is open once the item returns.
                QApplication::processEvents();
                for (QWidget* other : QApplication::topLevelWidgets()) {
                    auto* beside = qobject_cast<QDialog*>(other);
                    if (seen || beside == nullptr || beside == &window || !beside->isVisible())
                        continue;
                    seen = true;
                    look(*beside);
                    beside->close();
                }
                EXPECT_TRUE(seen) << item->objectName().toStdString();
            }
        }
        EXPECT_TRUE(messages_.messages.empty());
    }

  private:
    RecordingSettingsStore settings_;
    ScriptedColourChooser colours_;
    FixedClock clock_{{2024, 3, 20, 9, 0, 0, 0}};
    RecordingReporter messages_;
    RecordingEnd ending_;
    FakeTray tray_;
};

std::vector<Reading> ReadEveryWindow() {
    std::vector<Reading> readings;
    EveryWindow().visit([&](QWidget& window) {
        const std::vector<Reading> more = ReadContrasts(window);
        readings.insert(readings.end(), more.begin(), more.end());
    });
    return readings;
}

// The desktop's palette or font for one test, restored afterwards.
class DesktopLookTest : public ::testing::Test {
  protected:
    void TearDown() override {
        QApplication::setPalette(palette_);
        QApplication::setFont(font_);
    }

  private:
    QPalette palette_ = QApplication::palette();
    QFont font_ = QApplication::font();
};

TEST_F(DesktopLookTest, UnderADarkPaletteEveryTextStandsOutFromItsBackground) {
    // Where the program's own pair of colours is fainter than the least contrast (red captions
    // on the light today panel), the dark palette must leave that pair as it is.
    const std::vector<Reading> light = ReadEveryWindow();
    QApplication::setPalette(DarkPalette());
    const std::vector<Reading> dark = ReadEveryWindow();

    ASSERT_EQ(dark.size(), light.size());
    ASSERT_FALSE(dark.empty());
    for (std::size_t i = 0; i < dark.size(); ++i) {
        ASSERT_EQ(dark[i].what, light[i].what);
        EXPECT_GE(dark[i].contrast, std::min(kLeastContrast, light[i].contrast) - 0.01)
            << dark[i].what << " (light look: " << light[i].contrast << ")";
    }
}

// Each window's size, and every shown label whose text needs more room than it has.
struct Sizes {
    std::vector<std::pair<std::string, QSize>> windows;
    std::vector<std::string> clipped;
};

Sizes ReadEverySize() {
    Sizes sizes;
    EveryWindow().visit([&](QWidget& window) {
        sizes.windows.emplace_back(window.objectName().toStdString(), window.size());
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->isVisible() || label->text().isEmpty())
                continue;
            const QSize needed = label->sizeHint();
            const int neededHeight =
                label->wordWrap() ? label->heightForWidth(label->width()) : needed.height();
            if ((!label->wordWrap() && needed.width() > label->width()) ||
                neededHeight > label->height())
                sizes.clipped.push_back(Describe(*label, label->text()));
        }
    });
    return sizes;
}

TEST_F(DesktopLookTest, ALargeDesktopFontGrowsEveryWindowAndClipsNoLabel) {
    const Sizes usual = ReadEverySize();
    QFont large = QApplication::font();
    large.setPointSizeF(kLargeFontPoints);
    QApplication::setFont(large);
    const Sizes grown = ReadEverySize();

    EXPECT_EQ(grown.clipped, std::vector<std::string>());
    ASSERT_EQ(grown.windows.size(), usual.windows.size());
    for (std::size_t i = 0; i < grown.windows.size(); ++i) {
        const auto& [name, size] = grown.windows[i];
        EXPECT_GT(size.width(), usual.windows[i].second.width()) << name;
        EXPECT_GT(size.height(), usual.windows[i].second.height()) << name;
    }
}

}  // namespace
}  // namespace tarvex::app
