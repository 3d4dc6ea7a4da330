#pragma once

#include <veladraw/platform/form.h>

#include <memory>
#include <utility>
#include <vector>

namespace vela {

// Works a form by its labels, as a person would:
//
//     user.Set("Width", 3).Set("Style", "Dot").In("Line 2").SetColour("Colour", kRed).Press("Apply");
//
// What no person could do (an unknown or hidden label, a disabled field, an entry that the list lacks)
// is a fault of the script, and throws std::invalid_argument.
class VELA_API FormUser {
public:
    explicit FormUser(Form& form) : form_(form) {}
    // For a modeless dialog that may be deleted by what the user does.
    explicit FormUser(std::shared_ptr<Form> form) : form_(*form), keepAlive_(std::move(form)) {}

    // Looks for labels on the page, or in the section, with this title only.
    [[nodiscard]] FormUser In(FormText title) const;

    // Types into a typed field, or picks the entry with this text from a choice or list.
    FormUser& Set(FormText label, FormText text);
    // Types a number, turns a switch, or picks the entry at this position.
    FormUser& Set(FormText label, double value);
    FormUser& SetColour(FormText label, COLORREF colour);
    FormUser& SetFont(FormText label, const LOGFONT& font);
    FormUser& Tick(FormText label, FormText entry, bool on = true);
    FormUser& DoubleClick(FormText label, FormText entry);
    FormUser& SelectRow(FormText label, int row);
    FormUser& SetCell(FormText label, int row, int column, FormText text);
    FormUser& Click(FormText label, CPoint point);
    FormUser& Press(FormText label);

    // The OK button; false when the form refused, and then Problem says why.
    bool Confirm() { return form_.Confirm(); }
    void Cancel() { form_.Cancel(); }

    // What the field shows: its text, the chosen entry, "1" or "0" for a switch, "#RRGGBB", a font's face.
    CString Text(FormText label) const;
    std::vector<CString> Items(FormText label) const;
    const TableField& Table(FormText label) const;
    bool Shows(FormText label) const { return Lookup(label.text) != nullptr; }
    // The first field on show with this label.
    Field& Find(FormText label) const;
    const CString& Problem() const { return form_.Problem(); }
    Form& GetForm() const { return form_; }

private:
    Field* Lookup(const CString& label) const;
    template <class Kind>
    Kind& Editable(const FormText& label) const;

    Form& form_;
    std::shared_ptr<Form> keepAlive_;
    std::vector<CString> within_;
};

}  // namespace vela
