// The dialogs of the drawing tools. Fill the members, run DoModal, and on IDOK read them back.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/foundation/string.h>
#include <veladraw/platform/form.h>
#include <veladraw/velalib/tool_style.h>
#include <veladraw/velalib/tool_types.h>

#include <array>

namespace vela {

// What the nine property dialogs share. Each shows some of the members and leaves the others as they are.
class CFrmToolBase : public CDialog {
public:
    struct Point {
        double date = 0.0;
        double value = 0.0;
    };

    DrawingToolType type = DrawingToolType::Select;
    ToolStyle style;
    std::array<Point, 3> points;

protected:
    // The title, which is the name of the type, and the pen.
    void DeclareLine(Form& form);
    void DeclareExtensions(Form& form);
    // Only for the types that have value labels.
    void DeclareNumbers(Form& form);
    // A date and a value for each, in a column of their own.
    void DeclarePoints(Form& form, int count);
};

// Trend line and price change line.
class CFrmToolBase1 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Fans, arcs, rectangle and ellipse.
class CFrmToolBase2 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Tools that measure a range of bars.
class CFrmToolBase3 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Vertical lines.
class CFrmToolBase4 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Gann grid.
class CFrmToolBase5 : public CFrmToolBase {
public:
    int cellBars = 0;
    double cellValue = 0.0;

private:
    void Declare(Form& form) override;
};

// Pitchfork.
class CFrmToolBase6 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Elliott wave.
class CFrmToolBase7 : public CFrmToolBase {
    void Declare(Form& form) override;

    bool projected_ = false;
    int projection_ = 0;
};

// Horizontal line and value line.
class CFrmToolBase8 : public CFrmToolBase {
    void Declare(Form& form) override;
};

// Fibonacci retracement.
class CFrmToolBase9 : public CFrmToolBase {
    void Declare(Form& form) override;
};

class CFrmTextSymbol : public CDialog {
public:
    SString text;
    COLORREF textColor = kBlack;
    LOGFONT font;

private:
    void Declare(Form& form) override;
};

// Which line of an area a tool measures. The selected row counts however the dialog is closed.
class CFrmToolSelect : public CDialog {
public:
    void SetListItem(const SString& name) { names_.Add(name); }

    int selectedRow = 0;

private:
    void Declare(Form& form) override;

    SAnsiStringList names_;
};

// Only shows figures.
class CFrmToolRetracement : public CDialog {
public:
    static constexpr std::array kRatios{0.333333, 0.382, 0.4, 0.5, 0.6, 0.618, 0.666666};

    std::array<CString, 3> pointTexts;
    CString percentText;
    std::array<CString, kRatios.size()> levelTexts;

private:
    void Declare(Form& form) override;
};

}  // namespace vela
