// A dialog, described rather than laid out: pages of labelled fields bound to the variables they edit.
//
//     Form form("Trend line");
//     form.Section("Line");
//     form.Colour("Colour", tool.colour);
//     form.Integer("Width", tool.width, 1, 10).Beside();
//     form.Choice("Style", tool.style, {"Solid", "Dash", "Dot"});
//     form.Switch("Fill", tool.fill);
//     form.Colour("Fill colour", tool.fillColour).EnabledIf([&] { return tool.fill; });
//     form.Button("Defaults", [&] { tool = Tool(); });
//     if (form.DoModal() == IDOK) ...
//
// Every good edit is written to its variable at once, and after every edit or action all fields read
// theirs again. So an action simply reads and changes variables. Cancelling puts the bound variables back.
#pragma once

#include <veladraw/platform/form_fields.h>
#include <veladraw/platform/window.h>

#include <functional>
#include <limits>
#include <memory>
#include <vector>

namespace vela {

// Pages are tabs; a page is columns side by side; a column is framed sections, one below the other.
struct FormSection {
    CString title;  // empty for no frame
    std::vector<Field*> fields;
};
using FormColumn = std::vector<FormSection>;
struct FormPage {
    CString title;
    std::vector<FormColumn> columns;
};

class VELA_API Form {
public:
    enum class Outcome { Open, Confirmed, Cancelled };

    explicit Form(FormText title = {});
    ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    // ---- Declaring: each call starts a part that takes the fields declared after it

    void Page(FormText title);
    void Column();
    // A section whose fields are all hidden is hidden too.
    void Section(FormText title = {});

    // ---- Declaring: fields

    NumberField& Integer(FormText label, const Binding<int>& value, int min = std::numeric_limits<int>::min(),
                         int max = std::numeric_limits<int>::max());
    NumberField& Number(FormText label, const Binding<double>& value,
                        double min = std::numeric_limits<double>::lowest(),
                        double max = std::numeric_limits<double>::max());
    DateField& Date(FormText label, const Binding<double>& key);
    TimeField& Time(FormText label, const Binding<int>& hhmmss);
    TextField& Text(FormText label, const Binding<CString>& text);
    // Lines end in "\n".
    TextField& Lines(FormText label, const Binding<CString>& text);
    TextField& File(FormText label, const Binding<CString>& path);
    SwitchField& Switch(FormText label, const Binding<bool>& on);
    ChoiceField& Choice(FormText label, const Binding<int>& position, FormItems items);
    ChoiceField& List(FormText label, const Binding<int>& position, FormItems items);
    MultiChoiceField& MultiChoice(FormText label, const Binding<std::vector<bool>>& flags, FormItems items);
    ColourField& Colour(FormText label, const Binding<COLORREF>& colour);
    FontField& Font(FormText label, const Binding<LOGFONT>& font);
    FontField& Font(FormText label, const Binding<CString>& face, const Binding<int>& points);
    TableField& Table(FormText label, FormItems columns, TableField::RowCount rows, TableField::CellText cell);
    PictureField& Picture(FormText label, CSize size, PictureField::Painter painter);
    ButtonField& Button(FormText label, Field::Action action);
    ReadoutField& Readout(FormText label, std::function<CString()> text);
    ReadoutField& Readout(FormText label, FormText text);
    ReadoutField& Note(FormText text) { return Readout({}, std::move(text)); }

    // ---- Declaring: the form as a whole

    void SetTitle(FormText title) { title_ = std::move(title.text); }
    // The page in front at first, from 0.
    void StartOnPage(int page) { startPage_ = page; }
    // One Close button, which cancels, in place of OK and Cancel.
    void CloseOnly() { closeOnly_ = true; }
    // Asked on confirming, once every field is good; for what concerns several of them.
    void Check(Field::Rule rule) { rules_.push_back(std::move(rule)); }
    // Runs when the form has been confirmed.
    void OnConfirm(Field::Action action) { onConfirm_ = std::move(action); }

    // ---- Running; actions may call these too

    // IDOK or IDCANCEL.
    int DoModal(CWnd* owner = nullptr);
    // Notes what Cancel will put back. DoModal and CDialog call it.
    void Open();
    // Reports the first problem, naming its field, and says whether there was none.
    bool Validate();
    // False, with the form still open, when it does not validate.
    bool Confirm();
    void Cancel();
    // Shows a problem until the next edit or action, and brings the field to the front.
    void Report(FormText problem, const Field* field = nullptr);
    // Shows the variables again after something outside the form has changed them.
    void Refresh();

    // ---- For desktops

    const CString& Title() const { return title_; }
    const std::vector<FormPage>& Pages() const { return pages_; }
    int StartPage() const { return startPage_; }
    bool IsCloseOnly() const { return closeOnly_; }
    Outcome GetOutcome() const { return outcome_; }
    bool IsOpen() const { return outcome_ == Outcome::Open; }
    const CString& Problem() const { return problem_; }
    const Field* ProblemField() const { return problemField_; }
    // Counts up with every Report, so that the same problem can be brought to the front again.
    int Reports() const { return reports_; }
    // Called whenever anything above, or any field, may have changed.
    void SetView(std::function<void()> view) { view_ = std::move(view); }

private:
    friend class Field;
    friend class CDialog;

    template <class Kind, class... Arguments>
    Kind& Add(Arguments&&... arguments);
    void Close(Outcome outcome);
    void ClearProblem();

    CString title_;
    std::vector<std::unique_ptr<Field>> fields_;
    std::vector<FormPage> pages_;
    int startPage_ = 0;
    bool closeOnly_ = false;
    std::vector<Field::Rule> rules_;
    Field::Action onConfirm_;
    Field::Action onClose_;
    std::vector<Field::Action> undo_;
    Outcome outcome_ = Outcome::Open;
    CString problem_;
    const Field* problemField_ = nullptr;
    int reports_ = 0;
    std::function<void()> view_;
};

// A class around a form, for a dialog with members of its own. It runs modally, or as a modeless window
// that ShowWindow shows, that its buttons hide, and that WM_CLOSE destroys.
class VELA_API CDialog : public CWnd {
public:
    explicit CDialog(CWnd* owner = nullptr);
    ~CDialog() override;

    // IDOK or IDCANCEL.
    int DoModal();
    // Makes the modeless window, hidden. False when it exists already.
    bool Create(CWnd* parent);
    void ShowWindow(int command) override;
    // Shows the members again after they have changed.
    void UpdateData();
    // The form of the modeless window, or null.
    const std::shared_ptr<Form>& GetForm() const { return form_; }

protected:
    // Called afresh by every DoModal and Create.
    virtual void Declare(Form& form) = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void DropForm();

    std::shared_ptr<Form> form_;
};

}  // namespace vela
