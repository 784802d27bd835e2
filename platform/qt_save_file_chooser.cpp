// The save dialog over Qt's own file dialog, so that the extension is completed before the
// question about replacing a file is asked, on every desktop alike.
#include "platform/qt_save_file_chooser.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>

#include "platform/owner_modal.h"
#include "platform/qt_text.h"

namespace tarvex {

namespace {

// "*.txt" gives "txt".
QString suffixOf(const QString& filter) {
    const qsizetype dot = filter.lastIndexOf(QLatin1Char('.'));
    const qsizetype close = filter.lastIndexOf(QLatin1Char(')'));
    return dot < 0 || close < dot ? QString() : filter.mid(dot + 1, close - dot - 1);
}

}  // namespace

QStringList SaveNameFilters(std::string_view fileTypes) {
    // The file types are written "description|pattern|description|pattern||"; a description
    // carries its pattern in brackets already, which Qt wants after a blank.
    const QStringList parts = qtAsIs(fileTypes).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].isEmpty())
            break;
        QString description = parts[i];
        const qsizetype bracket = description.indexOf(QLatin1Char('('));
        if (bracket >= 0)
            description.truncate(bracket);
        filters << QStringLiteral("%1 (%2)").arg(description.trimmed(), parts[i + 1]);
    }
    return filters;
}

QtSaveFileChooser::QtSaveFileChooser(std::string_view fileTypes, std::string_view defaultExtension,
                                     QWidget* owner)
    : filters_(SaveNameFilters(fileTypes)),
      defaultSuffix_(qtAsIs(defaultExtension).mid(1)),
      owner_(owner) {}

std::optional<std::string> QtSaveFileChooser::chooseFile(const SaveRequest& request) {
    QFileDialog dialog(owner_, qt(request.title));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    MakeOwnerModal(dialog);
    // A window takes the program's direction, not its owner's: the dialog reads as the window
    // it was asked from (its owner, else the active one) does, right to left over a Persian list.
    if (const QWidget* asking = owner_ != nullptr ? owner_ : QApplication::activeWindow())
        dialog.setLayoutDirection(asking->layoutDirection());
    dialog.setSizeGripEnabled(true);
    dialog.setNameFilters(filters_);
    dialog.selectNameFilter(filters_.front());
    dialog.setDefaultSuffix(defaultSuffix_);
    // Choosing the Word type changes only the extension a bare name gets.
    QObject::connect(
        &dialog, &QFileDialog::filterSelected, &dialog,
        [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    dialog.selectFile(qtAsIs(request.fileName));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace tarvex
