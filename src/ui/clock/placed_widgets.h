#pragma once
// The clock tool lays its pages out at fixed places; small factories for those widgets.
#include <QPushButton>
#include <QRect>
#include <QString>

namespace qiming::ui {

// A push button named `name` at `place` of `parent`.
inline QPushButton* NewButton(const QString& name, const QString& text, const QRect& place, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

}  // namespace qiming::ui
