// A tool in a panel file, and the defaults of its type in "ChartTool.ini".
#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>
#include <veladraw/velalib/archive.h>
#include <veladraw/velalib/ini_file.h>
#include <veladraw/velalib/paths.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>

#include "panel/refusal.h"
#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

constexpr char kCategory[] = "DrawingTool";
constexpr char kEscapedNewline[] = "^_n^";
constexpr int kFirstTypeWithoutDefaults = 50;

void ListPen(FieldList& field, ToolStyle& style) {
    field("LineColor", style.LineColor);
    field("LineStyle", style.LineStyle);
    ListPenWidth(field, "LineWidth", style.LineWidth);
    field("TextColor", style.TextColor);
}

void ListExtensions(FieldList& field, ToolStyle& style) {
    field("BlExtendLeft", style.BlExtendLeft);
    field("BlExtendRight", style.BlExtendRight);
}

void ListFill(FieldList& field, ToolStyle& style) {
    field("BlFillPoly", style.BlFillPoly);
    field("FillPolyColor", style.FillPolyColor);
}

void ListFibonacci(FieldList& field, ToolStyle& style) {
    for (int level = 1; level < kFibLevelCount - 1; ++level)
        field("FibPercent" + SString(level), style.fibLevels[level]);
    field("BlShowFibPercent", style.BlShowFibPercent);
    field("BlShowFibPrice", style.BlShowFibPrice);
}

void ListFont(FieldList& field, LOGFONT& font) {
    field("lfHeight", font.lfHeight);
    field("lfWidth", font.lfWidth);
    field("lfWeight", font.lfWeight);
    field("lfStrikeOut", font.lfStrikeOut);
    field("lfUnderline", font.lfUnderline);
    field("lfItalic", font.lfItalic);
    field("lfOrientation", font.lfOrientation);
    field("lfEscapement", font.lfEscapement);
    field("lfCharSet", font.lfCharSet);
    CString face(font.Face());
    field("lfFaceName", face);
    if (field.IsLoading())
        font.SetFace(face);
}

// The elements are keyed by their position and a dot in front of `elementKey`.
template <class T>
void ListStroke(FieldList& field, const char* sizeKey, const char* elementKey, CArray<T>& list) {
    const int size = field.Size(sizeKey, list.GetSize());
    if (field.IsLoading())
        list.SetSize(size);
    for (int k = 0; k < list.GetSize(); ++k)
        field(SString(k) + '.' + elementKey, list[k]);
}

struct TypeDefaults {
    SDrawingTool& tool;

    void ListFields(FieldList& field) {
        ListPen(field, tool);
        ListExtensions(field, tool);
        field("BlShowNumber", tool.BlShowNumber);
        field("StartType", tool.start.snap);
        field("EndType", tool.end.snap);
        field("TextAlign", tool.TextAlign);
        ListFill(field, tool);
        ListFibonacci(field, tool);
    }
};

struct StoredTool {
    SDrawingTool& tool;

    void ListFields(FieldList& field) {
        field("BlReverse", tool.BlReverse);
        ListPen(field, tool);
        field("BlShowNumber", tool.BlShowNumber);
        field("DrawingToolType", tool.type);
        ListExtensions(field, tool);
        ListFill(field, tool);
        ListData(field);
        ListText(field);
        field("IndexNo", tool.IndexNo);
        field("ExpNo", tool.ExpNo);
        field("DrawingToolNo", tool.DrawingToolNo);
        field("TextAlign", tool.TextAlign);
        field("BlSignalObject", tool.BlSignalObject);
        ListPlaces(field);
        ListFibonacci(field, tool);
        ListFont(field, tool.font);
        // Stored files depend on the elements of the one list being named after its size key.
        ListStroke(field, "PosArray.size", "PosArray.size", tool.PosArray);
        ListStroke(field, "ValueArray.size", "ValueArray", tool.ValueArray);
        field("AlarmWnd", tool.AlarmWnd);
        // The panel reads it to find the area, before there is a tool.
        if (!field.IsLoading())
            field("ChartNo", tool.ChartNo);
    }

    void ListData(FieldList& field) {
        field("StartJump", tool.start.jump);
        field("EndJump", tool.end.jump);
        field("ThirdJump", tool.third.jump);
        field("StartDate", tool.start.date);
        field("EndDate", tool.end.date);
        field("ThirdDate", tool.third.date);
        field("StartValueY", tool.start.value);
        field("EndValueY", tool.end.value);
        field("ThirdValueY", tool.third.value);
    }

    void ListText(FieldList& field) {
        CString escaped = EscapeNewlines(tool.Text);
        field("Text", escaped);
        if (field.IsLoading())
            tool.Text = UnescapeNewlines(escaped);
    }

    void ListPlaces(FieldList& field) {
        field("StartPosX", tool.start.pos);
        field("EndPosX", tool.end.pos);
        field("ThirdPosX", tool.third.pos);
        field("BlChangeVal", tool.BlChangeVal);
        field("StartPointX", tool.start.pixel.x);
        field("StartPointY", tool.start.pixel.y);
        field("EndPointX", tool.end.pixel.x);
        field("EndPointY", tool.end.pixel.y);
        field("ThirdPointX", tool.third.pixel.x);
        field("ThirdPointY", tool.third.pixel.y);
    }
};

// Gives the tool's listed fields the values of a new tool of that type, for the keys that a file lacks.
template <class Fields>
void ResetToNew(SDrawingTool& tool, DrawingToolType type) {
    SDrawingTool fresh(type, 0);
    CLmArchive values;
    StoreFields(values, Fields{fresh});
    Fields fields{tool};
    LoadFields(values, fields);
}

// Bars and pixels end up small enough to be added to each other.
void BringIntoRange(SDrawingTool& tool) {
    const int indexCount = tool.Chart ? tool.Chart->indexCount : kMaxIndices;
    tool.IndexNo = std::clamp(tool.IndexNo, 0, std::max(indexCount - 1, 0));
    tool.ExpNo = std::clamp(tool.ExpNo, 0, kIndexLineCount - 1);
    for (ToolPoint* point : tool.Points())
        for (int* number : {&point->pos, &point->jump, &point->pixel.x, &point->pixel.y})
            *number = ToPixel(*number);
    for (int& pos : tool.PosArray)
        pos = ToPixel(pos);
}

bool HasDefaults(DrawingToolType type) {
    return static_cast<int>(type) < kFirstTypeWithoutDefaults &&
           !getDrawingToolNameFromType(static_cast<int>(type)).IsEmpty();
}

CIniMemFile OpenDefaults(DrawingToolType type) {
    CIniMemFile file(GetCombinedPath(getIndexDir(), "ChartTool.ini"), 1);
    file.SetCategory(getDrawingToolNameFromType(static_cast<int>(type), kEnglish));
    return file;
}

SString Replaced(SString text, const char* old, const char* replacement) {
    text.Replace(old, replacement);
    return text;
}

}  // namespace

SString EscapeNewlines(const CString& text) {
    return Replaced(text, "\n", kEscapedNewline);
}

SString UnescapeNewlines(const CString& text) {
    return Replaced(text, kEscapedNewline, "\n");
}

void SDrawingTool::LoadIniDefaults() try {
    if (!HasDefaults(type))
        return;
    ResetToNew<TypeDefaults>(*this, type);
    CIniMemFile file = OpenDefaults(type);
    TypeDefaults defaults{*this};
    LoadFields(file, defaults);
} catch (...) {
    Refused(*this);
}

bool SDrawingTool::SaveIniDefaults() const try {
    if (!HasDefaults(type))
        return true;
    CIniMemFile file = OpenDefaults(type);
    const CString section = file.GetCategory();
    for (const SString& key : file.GetKeys(section))
        file.DeleteKey(section, key);
    StoreFields(file, TypeDefaults{const_cast<SDrawingTool&>(*this)});
    return file.SaveIniFile();
} catch (...) {
    return Refused(*this, false);
}

void SDrawingTool::Store(CLmArchive& archive, int number) const try {
    archive.SetCategory(kCategory, number);
    SSignalObject::Store(archive);
    StoreFields(archive, StoredTool{const_cast<SDrawingTool&>(*this)});
} catch (...) {
    Refused(*this);
}

void SDrawingTool::Load(CLmArchive& archive, int number) try {
    liveDrawing = 0;
    ResetToNew<StoredTool>(*this, DrawingToolType::Select);
    archive.SetCategory(kCategory, number);
    SSignalObject::Load(archive);
    StoredTool stored{*this};
    LoadFields(archive, stored);
    BringIntoRange(*this);
    SetBaseData(GetPriceData(ToolQuery::PriceData));
    // The file does not keep the side of the bracket, which is worked out again, as when the line was drawn.
    PlaceBracket();
} catch (...) {
    Refused(*this);
}

}  // namespace vela
