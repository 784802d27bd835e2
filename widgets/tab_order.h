// The order Tab takes through a window's controls, given as a list in reading order.
#pragma once

#include <QWidget>
#include <initializer_list>

namespace tarvex::widgets {

// Tab goes from each control to the next in the list; controls not in it keep their places.
inline void SetTabOrder(std::initializer_list<QWidget*> chain) {
    QWidget* previous = nullptr;
    for (QWidget* next : chain) {
        if (previous != nullptr)
            QWidget::setTabOrder(previous, next);
        previous = next;
    }
}

}  // namespace tarvex::widgets
