// What the list windows share: the year field and its colours, the animal row, the save chooser,
// the models' UTF-8 texts as Qt strings, and saving the lines a list shows.
#pragma once

#include <QColor>
#include <QString>
#include <string_view>

#include "calendar/reporter.h"
#include "lists/list_export.h"
#include "platform/qt_save_file_chooser.h"
#include "platform/qt_text.h"
#include "widgets/window_dressing.h"

class QHBoxLayout;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tarvex::deco {
class ClipPlayer;
class ColourList;
}  // namespace tarvex::deco

namespace tarvex::lists {

// The year field of a leap year, and of any other year.
inline const QColor kLeapField(255, 198, 255);
inline const QColor kCommonField(255, 255, 255);

using widgets::MakeLabel;
using widgets::SetFieldBackground;

// The centred one-line year field; the year reads left to right whatever the window's
// direction.
QLineEdit* MakeYearField(QWidget* parent, const char* name);

// A screen reader calls the window's list by the window's caption, without its blanks; the
// caption is set first.
void NameAfterWindow(QWidget& list);

// The animal's name stands on a button that takes no press and no focus; its text keeps the usual
// colour rather than the greyed one, so that the name reads clearly.
QPushButton* MakeAnimalButton(QWidget* parent);
// The clip of the year's animal, keeping its room before the first year is typed.
deco::ClipPlayer* MakeAnimalClip(QWidget* parent);
// "سال", the animal's name, and its clip at the far end of the line.
QHBoxLayout* MakeAnimalRow(QWidget* parent, QPushButton& animalButton, deco::ClipPlayer& clip);

// The save dialog of the list windows: text files or Word documents, ".txt" added to a bare name.
QtSaveFileChooser ListFileChooser();

// Saves the model's lines, which the list shows. Once a file was chosen the shown list's last line
// is the selected one, as the list windows have always marked the end of a save; a cancelled
// choice leaves the list as it was.
void SaveShownList(const SavableList& lines, deco::ColourList& shown, SaveFileChooser& chooser,
                   FileWriter& files, Reporter& messages);

// Starts the clip of a year's animal from its first frame; 0 leaves the animation as it is.
void PlayAnimalClip(deco::ClipPlayer& clip, int number);

}  // namespace tarvex::lists
