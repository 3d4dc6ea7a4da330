/*
 * Builds the table view that shows and edits a form's table field. The model keeps only the row
 * count and column titles and reads cell text from the field on demand. MakeTableEditor joins view
 * and model and returns a function that brings them up to date: it resets the model if its shape
 * changed, repaints, then matches the selection. Edits travel the other way through setData, and
 * selections through the selectionChanged handler.
 */
#include <QAbstractTableModel>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>

#include "qt/convert.h"
#include "qt/field_editor.h"

namespace vela::qt {
namespace {

class TableModel : public QAbstractTableModel {
public:
    TableModel(FormRef form, TableField& field, QObject* parent)
        : QAbstractTableModel(parent), form_(std::move(form)), field_(field) {}

    // True when rows or columns came or went.
    bool Follow() {
        auto columns = field_.Columns();
        // A negative row count is treated as an empty table.
        const int rows = std::max(field_.Rows(), 0);
        if (rows == rows_ && columns == columns_)
            return false;
        // A reset drops the selection and any open editor, so it is kept for a change in the row
        // count or titles. New cell text needs only the repaint that the show function asks for.
        beginResetModel();
        rows_ = rows;
        columns_ = std::move(columns);
        endResetModel();
        return true;
    }

    // A valid parent is a cell, and cells have no children in a flat table.
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : static_cast<int>(columns_.size());
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        const bool titled = orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount();
        return titled ? ToQt(columns_[section]) : QVariant();
    }

    QVariant data(const QModelIndex& cell, int role) const override {
        // Once the form is closed the field is no longer asked for text.
        if (!form_->IsOpen() || (role != Qt::DisplayRole && role != Qt::EditRole && role != Qt::TextAlignmentRole))
            return {};
        const QString text = ToQt(field_.Cell(cell.row(), cell.column()));
        if (role != Qt::TextAlignmentRole)
            return text;
        bool isNumber = false;
        // Works on a copy, since remove() changes the string in place. "1,250" and "12.5%" parse
        // as 1250 and 12.5 and go to the right; "n/a" and empty text do not parse and go to the
        // left.
        QString(text).remove(',').remove('%').toDouble(&isNumber);
        return (Qt::AlignVCenter | (isNumber ? Qt::AlignRight : Qt::AlignLeft)).toInt();
    }

    Qt::ItemFlags flags(const QModelIndex& cell) const override {
        return QAbstractTableModel::flags(cell).setFlag(Qt::ItemIsEditable, field_.IsEditable(cell.column()));
    }

    bool setData(const QModelIndex& cell, const QVariant& value, int) override {
        // An editor that was only opened and left must not store its rounded text.
        if (!form_->IsOpen() || value == data(cell, Qt::EditRole))
            return false;
        field_.Enter(cell.row(), cell.column(), FromQt(value.toString()));
        return true;
    }

private:
    FormRef form_;
    TableField& field_;
    int rows_ = 0;
    std::vector<CString> columns_;
};

class TableView : public QTableView {
public:
    TableView() {
        constexpr int kRowPadding = 6;
        constexpr int kRowsMeasured = 50;
        constexpr int kMinDigits = 9;
        verticalHeader()->hide();
        verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
        verticalHeader()->setDefaultSectionSize(fontMetrics().height() + kRowPadding);
        // Fitting the columns looks at a limited number of rows, so its cost does not grow with a
        // long table.
        horizontalHeader()->setResizeContentsPrecision(kRowsMeasured);
        horizontalHeader()->setMinimumSectionSize(fontMetrics().horizontalAdvance('0') * kMinDigits);
        horizontalHeader()->setHighlightSections(false);
        setSelectionMode(SingleSelection);
        // Tab then leaves the table for the next field instead of walking through the cells.
        setTabKeyNavigation(false);
        setAlternatingRowColors(true);
        setWordWrap(false);
    }

    void FitColumns() {
        // In a list of names and values the last column may take the spare room; among figures it would stray.
        constexpr int kListColumns = 2;
        horizontalHeader()->setStretchLastSection(model()->columnCount() <= kListColumns);
        resizeColumnsToContents();
    }

    int SelectedRow() const {
        const QItemSelection selection = selectionModel()->selection();
        // The top of the first range is enough, because the view allows a single selection. With
        // nothing selected the result is -1.
        return selection.isEmpty() ? -1 : selection.first().top();
    }

    QSize sizeHint() const override {
        constexpr int kMaxWidth = 900;
        const int width = horizontalHeader()->length() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
        // The row count is held between 6 and 16, and one spare row is added: 3 rows get room for
        // 7, and 40 rows get room for 17, plus the header.
        const int rows = std::clamp(model()->rowCount(), 6, 16);
        return {std::clamp(width, QTableView::sizeHint().width(), kMaxWidth),
                horizontalHeader()->sizeHint().height() + (rows + 1) * verticalHeader()->defaultSectionSize()};
    }
};

}  // namespace

FieldEditor MakeTableEditor(const FormRef& form, TableField& field) {
    auto* view = new TableView;
    // The model is a child of the view and is deleted with it.
    auto* model = new TableModel(form, field, view);
    view->setModel(model);
    if (field.HasSelection()) {
        view->setSelectionBehavior(QAbstractItemView::SelectRows);
        // Has to come after setModel, which gives the view its selection model. The comparison
        // stops an echo: when the show function selects the row that the field already holds,
        // Select is not called again. The field is captured by reference, so it must outlive these
        // calls.
        QObject::connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, WhileOpen(form, [=, &field] {
                             if (view->SelectedRow() != field.Selected())
                                 field.Select(view->SelectedRow());
                         }));
    }
    const auto show = [=, &field] {
        // Goes before the selection is compared, because a reset clears it. If the field holds row
        // 3, the view then reports -1, the two differ, and row 3 is selected again below.
        if (model->Follow())
            view->FitColumns();
        view->viewport()->update();
        if (!field.HasSelection() || view->SelectedRow() == field.Selected())
            return;
        if (field.Selected() < 0)
            view->clearSelection();
        else
            view->selectRow(field.Selected());
    };
    return {view, FieldEditor::Shape::Growing, show};
}

}  // namespace vela::qt
