// The list windows' common dressing and their save.
#include "lists/list_dialog.h"

#include <QBoxLayout>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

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

void SaveShownList(const SavableList& lines, deco::ColourList& shown, SaveFileChooser& chooser,
                   FileWriter& files, Reporter& messages) {
    if (lines.save(chooser, files, messages) != SaveOutcome::NoFileChosen && shown.lineCount() > 0)
        shown.setCurrentRow(shown.lineCount() - 1);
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
