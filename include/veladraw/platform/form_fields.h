// The fields of a Form. Each class has two halves: options, which a dialog chains onto the declaration
// (its own class's first, then those of Field), and members through which a desktop shows and edits it.
#pragma once

#include <veladraw/platform/form_values.h>
#include <veladraw/platform/gdi.h>
#include <veladraw/platform/window.h>

#include <functional>
#include <optional>
#include <vector>

namespace vela {

class Form;

enum class FieldKind {
    Integer,  // these seven are TypedFields
    Number,
    Date,
    Time,
    Text,
    Lines,
    File,
    Switch,
    Choice,  // these two are ChoiceFields
    List,
    MultiChoice,
    Colour,
    Font,
    Table,
    Picture,
    Button,
    Readout,
};

class VELA_API Field {
public:
    using Action = std::function<void()>;
    using Condition = std::function<bool()>;
    // Says what is wrong, or gives an empty text.
    using Rule = std::function<CString()>;

    virtual ~Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    // On the same row as the field before.
    Field& Beside();
    // Conditions are asked again after every edit and action; several must all hold.
    // A field that is not enabled or not shown is not validated either.
    Field& EnabledIf(Condition condition);
    Field& ShownIf(Condition condition);
    // Runs after a person's edit has been written to the variable.
    Field& OnChange(Action action);
    // Asked when the form is confirmed; the form puts the label in front of the answer.
    Field& Check(Rule rule);

    FieldKind Kind() const { return kind_; }
    const CString& Label() const { return label_; }
    bool IsBeside() const { return beside_; }
    bool IsEnabled() const;
    bool IsShown() const;
    // What keeps the form from being confirmed, without the label; empty for nothing.
    CString Problem() const;

protected:
    Field(Form& form, FieldKind kind, CString label) : form_(form), kind_(kind), label_(std::move(label)) {}

    // Runs the OnChange action and refreshes the form.
    void Edited();
    // Runs an action that may change anything, and refreshes the form.
    void Run(const Action& action);
    // Cancelling the form will put the bound variable back.
    template <class T>
    const Binding<T>& Restorable(const Binding<T>& binding) {
        keep_.push_back([binding] { return binding.Keep(); });
        return binding;
    }
    virtual CString OwnProblem() const { return {}; }
    CString Named(const CString& problem) const;

    Form& form_;

private:
    friend class Form;

    // The form has closed: what was typed but refused goes. Only fields that take typing have any.
    virtual void ForgetEntry() {}

    FieldKind kind_;
    CString label_;
    bool beside_ = false;
    std::vector<Condition> enabledIf_;
    std::vector<Condition> shownIf_;
    std::vector<Rule> rules_;
    Action onChange_;
    std::vector<std::function<Action()>> keep_;
};

// A value that is typed. A text that cannot be read stays on show, is not written, and refuses the form.
class VELA_API TypedField : public Field {
public:
    CString Text() const;
    void Enter(const CString& text);

protected:
    using Field::Field;
    CString OwnProblem() const override;

    virtual CString Format() const = 0;
    // Writes the variable when the text is good; otherwise says why not.
    virtual CString Store(const CString& text) = 0;
    // What is wrong with the variable as it stands.
    virtual CString ValueProblem() const { return {}; }

private:
    struct Entry {
        CString typed;
        CString formatted;  // the entry is forgotten when something else changes the variable
        CString problem;
    };
    const Entry* CurrentEntry() const;
    void ForgetEntry() override { entry_.reset(); }

    std::optional<Entry> entry_;
};

class VELA_API NumberField : public TypedField {
public:
    NumberField(Form& form, CString label, const Binding<int>& value, int min, int max);
    NumberField(Form& form, CString label, const Binding<double>& value, double min, double max);

    // How many are shown; by default as many as the value needs. An untouched value is never rounded.
    NumberField& Decimals(int decimals);

private:
    CString Format() const override;
    CString Store(const CString& text) override;
    CString ValueProblem() const override { return ProblemOf(value_.Get()); }
    CString ProblemOf(double value) const;

    Binding<double> value_;
    double min_;
    double max_;
    std::optional<int> decimals_;
};

// A date-time key, typed as 2024/01/31 or, when the key carries a time, 2024/01/31 09:30:00.
// A key that is no date, as on a numeric axis, is typed as a number.
class VELA_API DateField : public TypedField {
public:
    DateField(Form& form, CString label, const Binding<double>& key);

    // Whether keys carry a time, for a variable that may start at 0 and so cannot tell.
    DateField& WithTime(bool withTime);

private:
    CString Format() const override;
    CString Store(const CString& text) override;

    Binding<double> key_;
    std::optional<bool> withTime_;
    std::optional<bool> numeric_;
};

// hhmmss, typed as 09:30:00 or 09:30.
class VELA_API TimeField : public TypedField {
public:
    TimeField(Form& form, CString label, const Binding<int>& time);

private:
    CString Format() const override;
    CString Store(const CString& text) override;

    Binding<int> time_;
};

// One line, several lines, or the path of a file, which is in the system's own bytes.
class VELA_API TextField : public TypedField {
public:
    TextField(Form& form, FieldKind kind, CString label, const Binding<CString>& text);

    // Shown as dots.
    TextField& Masked();
    // Refuses a blank text.
    TextField& Required();
    TextField& MaxBytes(int bytes);
    // For a file: what the chooser offers.
    TextField& Files(FormText filterName, const char* pattern, bool save = false);
    // For several lines: points at a byte of the text, until the text changes.
    void MarkError(int offset);

    bool IsMasked() const { return masked_; }
    std::optional<int> ErrorOffset() const;
    // Opens the file chooser and takes its answer.
    void Browse();

private:
    CString Format() const override { return text_.Get(); }
    CString Store(const CString& text) override;
    CString ValueProblem() const override;

    Binding<CString> text_;
    bool masked_ = false;
    bool required_ = false;
    std::optional<int> maxBytes_;
    FileRequest files_;
    std::optional<std::pair<CString, int>> error_;
};

// A switch, a colour or a font: a value that is picked whole and cannot be wrong.
template <class T>
class VELA_API PickedField : public Field {
public:
    PickedField(Form& form, FieldKind kind, CString label, const Binding<T>& value)
        : Field(form, kind, std::move(label)), value_(Restorable(value)) {}

    T Value() const { return value_.Get(); }
    void Pick(const T& value) {
        value_.Set(value);
        Edited();
    }

private:
    Binding<T> value_;
};

using SwitchField = PickedField<bool>;
using ColourField = PickedField<COLORREF>;
using FontField = PickedField<LOGFONT>;

// One of several, as a drop-down or as an open list. The variable holds the entry's position;
// a value that no entry stands for shows as nothing chosen and stays as it is.
class VELA_API ChoiceField : public Field {
public:
    ChoiceField(Form& form, FieldKind kind, CString label, const Binding<int>& value, FormItems items);

    // The variable holds these codes, one for each entry, in place of positions.
    ChoiceField& Codes(std::vector<int> codes);
    // Refuses the form while nothing is chosen.
    ChoiceField& Required();
    // For a list: runs on a double click, after the entry has been chosen.
    ChoiceField& OnActivate(Action action);

    std::vector<CString> Items() const { return items_(); }
    // -1 for none.
    int Chosen() const;
    void Choose(int position);
    void Activate() { Run(onActivate_); }

private:
    CString OwnProblem() const override;
    int Count() const;

    Binding<int> value_;
    FormItems items_;
    std::vector<int> codes_;
    bool required_ = false;
    Action onActivate_;
};

// Any of several: one flag for each entry. Missing flags count as off.
class VELA_API MultiChoiceField : public Field {
public:
    MultiChoiceField(Form& form, CString label, const Binding<std::vector<bool>>& flags, FormItems items);

    std::vector<CString> Items() const { return items_(); }
    // As many as there are entries.
    std::vector<bool> Flags() const;
    void Tick(int position, bool on);

private:
    Binding<std::vector<bool>> flags_;
    FormItems items_;
};

// Only the cells in view are asked for, so a million rows cost nothing.
class VELA_API TableField : public Field {
public:
    using RowCount = std::function<int()>;
    using CellText = std::function<CString(int row, int column)>;
    // Stores a typed cell, or says why not.
    using CellStore = std::function<CString(int row, int column, const CString& text)>;

    TableField(Form& form, CString label, FormItems columns, RowCount rows, CellText cell);

    // The columns before firstColumn stay read-only. Cancelling does not undo what was stored.
    TableField& Editable(CellStore store, int firstColumn = 0);
    // The variable follows the selected row, and the selection the variable; -1 for none.
    TableField& Selects(const Binding<int>& row);

    std::vector<CString> Columns() const { return columns_(); }
    int Rows() const { return rows_(); }
    // Empty outside the rows.
    CString Cell(int row, int column) const;
    bool IsEditable(int column) const { return store_ && column >= firstEditable_; }
    // A refused text stays on show and refuses the form, until the next edit or until its cell changes.
    void Enter(int row, int column, const CString& text);
    bool HasSelection() const { return selected_.has_value(); }
    int Selected() const;
    void Select(int row);

private:
    struct Refusal {
        int row;
        int column;
        CString typed;
        CString stored;
        CString problem;
    };
    const Refusal* CurrentRefusal() const;
    void ForgetEntry() override { refusal_.reset(); }
    CString OwnProblem() const override;

    FormItems columns_;
    RowCount rows_;
    CellText cell_;
    CellStore store_;
    int firstEditable_ = 0;
    std::optional<Binding<int>> selected_;
    std::optional<Refusal> refusal_;
};

// Painted afresh, over white, at every refresh.
class VELA_API PictureField : public Field {
public:
    using Painter = std::function<void(CDC& dc, const CRect& area)>;

    PictureField(Form& form, CString label, CSize size, Painter painter);

    PictureField& OnClick(std::function<void(CPoint)> action);

    CSize Size() const { return size_; }
    CBitmap Paint() const;
    void Click(CPoint point);

private:
    CSize size_;
    Painter painter_;
    std::function<void(CPoint)> onClick_;
};

class VELA_API ButtonField : public Field {
public:
    ButtonField(Form& form, CString label, Action action)
        : Field(form, FieldKind::Button, std::move(label)), action_(std::move(action)) {}

    void Press() { Run(action_); }

private:
    Action action_;
};

// A text that is only shown; without a label it runs across the whole row.
class VELA_API ReadoutField : public Field {
public:
    // A fixed text is a note; any other may change while the form is open.
    ReadoutField(Form& form, CString label, std::function<CString()> text, bool fixed = false)
        : Field(form, FieldKind::Readout, std::move(label)), text_(std::move(text)), fixed_(fixed) {}

    CString Text() const { return text_(); }
    bool IsFixed() const { return fixed_; }

private:
    std::function<CString()> text_;
    bool fixed_;
};

}  // namespace vela
