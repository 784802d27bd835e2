// tarvex-one-dialog: the smallest Qt window program, one dialog with one label, shown until it is
// closed. The idle measurements run it beside the program as the yardstick of an idle window.
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("one dialog"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(QStringLiteral("An idle dialog."), &dialog));
    dialog.show();
    return QApplication::exec();
}
