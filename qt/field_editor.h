#pragma once

#include <veladraw/platform/form.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace vela::qt {

using FormRef = std::shared_ptr<Form>;

// The widget of one field, and how it wants to be laid out.
struct FieldEditor {
    enum class Shape {
        Short,      // beside its label
        Wide,       // beside its label, to the end of the row
        Captioned,  // carries its label itself
        Fixed,      // below its label
        Growing,    // below its label, taking the room that is left
    };

    QWidget* widget = nullptr;
    Shape shape = Shape::Short;
    // Shows the field's value; must leave alone what already shows it, or typing would lose its place.
    std::function<void()> show;
    // What Tab visits.
    std::vector<QWidget*> stops{widget};
};

FieldEditor MakeEditor(const FormRef& form, Field& field);
FieldEditor MakeTableEditor(const FormRef& form, TableField& field);

// A slot that keeps the form alive while it runs, and does nothing once the form has closed:
// by then the variables behind the fields may be gone. Nothing may leave a slot into Qt's loop, so a field
// that runs out of memory while it takes an edit keeps what it had.
template <class Slot>
auto WhileOpen(FormRef form, Slot slot) {
    return [form = std::move(form), slot = std::move(slot)] {
        try {
            if (form->IsOpen())
                slot();
        } catch (...) {  // NOLINT(bugprone-empty-catch): the edit is dropped, and the field shows its value
        }
    };
}

}  // namespace vela::qt
