// The list windows' common dressing and their save.
#include "lists/list_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "commands/command_texts.h"
#include "lists/list_texts.h"
#include "platform/fonts.h"
#include "widgets/decorations/clip_player.h"
#include "widgets/decorations/clips.h"
#include "widgets/decorations/colour_list.h"

namespace tarvex::lists {

namespace {

// Room for a year of up to five digits with space either side.
constexpr const char* kWidestYear = "000000";
constexpr int kAnimalHeight = 35;
constexpr int kAnimalRowSpacing = 8;

// Passes the question on and notes whether the user chose a file.
class NotingChooser final : public SaveFileChooser {
  public:
    explicit NotingChooser(SaveFileChooser& chooser) : chooser_(chooser) {}
    std::optional<std::string> chooseFile(const SaveRequest& request) override {
        auto path = chooser_.chooseFile(request);
        chosen_ = path.has_value();
        return path;
    }
    bool chosen() const { return chosen_; }

  private:
    SaveFileChooser& chooser_;
    bool chosen_ = false;
};

}  // namespace

QLineEdit* MakeYearField(QWidget* parent, const char* name) {
    return widgets::MakeCentredField(parent, name, kWidestYear);
}

void NameAfterWindow(QWidget& list) {
    list.setAccessibleName(list.window()->windowTitle().trimmed());
}

QPushButton* MakeAnimalButton(QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setObjectName(QStringLiteral("animalButton"));
    button->setFont(FontOfHeight(kAnimalHeight));
    button->setFlat(true);
    button->setEnabled(false);
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoDefault(false);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Disabled, QPalette::ButtonText,
                     palette.color(QPalette::Active, QPalette::WindowText));
    button->setPalette(palette);
    return button;
}

deco::ClipPlayer* MakeAnimalClip(QWidget* parent) {
    auto* clip = new deco::ClipPlayer(parent);
    clip->setObjectName(QStringLiteral("animalClip"));
    clip->setMinimumSize(deco::clipFormat(deco::kRatClip)->size);
    return clip;
}

QHBoxLayout* MakeAnimalRow(QWidget* parent, QPushButton& animalButton, deco::ClipPlayer& clip) {
    auto* row = new QHBoxLayout;
    row->setSpacing(kAnimalRowSpacing);
    row->addWidget(MakeLabel(parent, "animalYearLabel", command_texts::kYearWord));
    row->addWidget(&animalButton);
    row->addStretch();
    row->addWidget(&clip);
    return row;
}

QtSaveFileChooser ListFileChooser() {
    return QtSaveFileChooser(list_texts::kFileTypes, list_texts::kDefaultExtension);
}

void SaveColourList(deco::ColourList& list, const ListFileDefaults& defaults,
                    SaveFileChooser& chooser, FileWriter& files, Reporter& messages) {
    std::vector<std::string> lines;
    lines.reserve(static_cast<std::size_t>(list.lineCount()));
    for (int i = 0; i < list.lineCount(); ++i) lines.push_back(list.lineText(i).toStdString());
    NotingChooser noting(chooser);
    SaveListToFile(lines, defaults, noting, files, messages);
    if (noting.chosen() && list.lineCount() > 0)
        list.setCurrentRow(list.lineCount() - 1);
}

void PlayAnimalClip(deco::ClipPlayer& clip, int number) {
    if (number == 0)
        return;
    clip.stop();
    clip.closeClip();
    if (clip.open(number))
        clip.play();
}

}  // namespace tarvex::lists
