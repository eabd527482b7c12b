#pragma once
// Windows are laid out in fixed pixel places, each control under its own name
// (tests and other windows find it with findChild). One call makes a control
// of any kind as a child, names it and places it:
//
//   auto* field = PlaceControl<QLineEdit>(this, "Text1", QRect(96, 12, 56, 20), "0");
//
// The arguments after the place are the control's own, without its parent.

#include <QRect>
#include <QWidget>
#include <utility>

namespace tintory {

template <typename Control, typename... Arguments>
Control* PlaceControl(QWidget* parent, const char* name, const QRect& place,
                      Arguments&&... arguments) {
    auto* control = new Control(std::forward<Arguments>(arguments)..., parent);
    control->setObjectName(name);
    control->setGeometry(place);
    return control;
}

} // namespace tintory
