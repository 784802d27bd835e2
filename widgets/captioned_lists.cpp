// The accessible interface the program gives every drop-down list, and the factory that hands it
// to Qt in place of Qt's own.
#include "widgets/captioned_lists.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

namespace tarvex::widgets {

namespace {

// A list has its open list as its first part and, when the user may type into it, its text
// field as its second.
constexpr int kOpenListPart = 0;
constexpr int kTextFieldPart = 1;

class CaptionedList final : public QAccessibleWidget {
  public:
    explicit CaptionedList(QComboBox* list) : QAccessibleWidget(list, QAccessible::ComboBox) {}

    QString text(QAccessible::Text which) const override {
        if (which == QAccessible::Value)
            return choice();
        // QAccessibleWidget's name: the one given, or else the caption of the list's label.
        const QString named = QAccessibleWidget::text(which);
        return which == QAccessible::Name && named.isEmpty() ? choice() : named;
    }

    int childCount() const override { return list()->isEditable() ? 2 : 1; }

    QAccessibleInterface* child(int index) const override {
        if (index == kOpenListPart)
            return QAccessible::queryAccessibleInterface(list()->view());
        if (index == kTextFieldPart && list()->isEditable())
            return QAccessible::queryAccessibleInterface(list()->lineEdit());
        return nullptr;
    }

    int indexOfChild(const QAccessibleInterface* part) const override {
        if (part == nullptr)
            return -1;
        if (part->object() == list()->view())
            return kOpenListPart;
        if (list()->isEditable() && part->object() == list()->lineEdit())
            return kTextFieldPart;
        return -1;
    }

    // x and y are on the screen.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QLineEdit* field = list()->isEditable() ? list()->lineEdit() : nullptr;
        if (field != nullptr && field->rect().contains(field->mapFromGlobal(QPoint(x, y))))
            return child(kTextFieldPart);
        return nullptr;
    }

    // Opening the list is its one action, whichever name a reader asks it by.
    QStringList actionNames() const override { return {showMenuAction(), pressAction()}; }

    QString localizedActionDescription(const QString& action) const override {
        return opens(action) ? QComboBox::tr("Open the combo box selection popup") : QString();
    }

    void doAction(const QString& action) override {
        if (!opens(action))
            return;
        if (list()->view()->isVisible())
            list()->hidePopup();
        else
            list()->showPopup();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }

  private:
    QComboBox* list() const { return static_cast<QComboBox*>(widget()); }

    QString choice() const {
        return list()->isEditable() ? list()->lineEdit()->text() : list()->currentText();
    }

    static bool opens(const QString& action) {
        return action == showMenuAction() || action == pressAction();
    }
};

QAccessibleInterface* makeCaptionedList(const QString& className, QObject* object) {
    // Qt asks for each class of the object, most derived first; the list answers for them all.
    if (className != QLatin1String("QComboBox"))
        return nullptr;
    auto* list = qobject_cast<QComboBox*>(object);
    return list != nullptr ? new CaptionedList(list) : nullptr;
}

}  // namespace

void CallDropDownListsByTheirCaptions() {
    // Factories installed later are asked first, before Qt's own.
    QAccessible::installFactory(makeCaptionedList);
}

}  // namespace tarvex::widgets
