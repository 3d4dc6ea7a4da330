/*
 * Declares a QDialog that lays out a form as pages, sections and rows, and keeps records pairing
 * fields and sections with the widgets that show them. ShowForm is protected, so refreshing is
 * left to this class and to subclasses, such as the modeless dialog, which runs it before its
 * window state is applied.
 */
#pragma once

#include <QDialog>

#include <span>
#include <vector>

#include "qt/field_editor.h"

class QGridLayout;
class QLabel;
class QTabWidget;

namespace vela::qt {

// The one renderer of forms. The form decides when it closes; this only shows it.
class FormDialog : public QDialog {
public:
    FormDialog(FormRef form, QWidget* parent);
    ~FormDialog() override;

    void accept() override;
    void reject() override;

protected:
    void ShowForm();

private:
    // The field pointer is a plain one and owns nothing, so a record must not be used after its
    // field is gone.
    struct ShownField {
        const Field* field;
        FieldEditor editor;
        QLabel* label;  // may be null
        int page;
    };
    struct ShownSection {
        const FormSection* section;
        QWidget* frame;
    };

    bool event(QEvent* event) override;

    QWidget* BuildPages();
    QWidget* BuildPage(const FormPage& page);
    QWidget* BuildSection(const FormSection& section);
    void BuildButtonRow(QGridLayout& grid, int row, int columns, std::span<Field* const> fields);
    void BuildRow(QGridLayout& grid, int row, int columns, std::span<Field* const> fields);
    const ShownField& AddField(Field& field);
    QWidget* BuildButtons();
    void ChainTabStops(QWidget& buttons);
    void FocusFirstField();
    void ShowProblem();
    void GrowToFit();

    FormRef form_;
    std::vector<ShownField> fields_;
    std::vector<ShownSection> sections_;
    // Both pointers start out null, so code that can run before they are set has to check them.
    QTabWidget* tabs_ = nullptr;
    QLabel* problem_ = nullptr;
    int reportsShown_ = 0;
    QSize wanted_;
};

}  // namespace vela::qt
