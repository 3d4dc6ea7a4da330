#include <veladraw/foundation/labels.h>
#include <veladraw/velalib/type_names.h>

#include <algorithm>
#include <span>

namespace vela {
namespace {

constexpr int kVolumeAtPriceChart = 4;
constexpr int kFirstStamp = 51;

struct NamedCode {
    int code;
    LangText name;
};

constexpr NamedCode kIndexKindNames[] = {
    {-1, {"가격차트", "Price chart"}},
    {0, {"기술적지표", "Technical index"}},
    {1, {"신호검색", "Condition search"}},
    {2, {"강세약세", "Bull/bear"}},
    {3, label::kSystem},
    {4, {"함수", "Function"}},
    {6, label::kProfitGraph},
    {10, {"사용자지표", "User index"}},
    {11, {"사용자신호", "User signal"}},
    {30, label::kCandlePattern},
};

// The English names are the sections of "ChartTool.ini": changing one loses the defaults that users have saved.
constexpr NamedCode kToolNames[] = {
    {0, {"선택", "Select"}},
    {1, label::kTrendLine},
    {2, {"복사", "Copy"}},
    {3, {"피보나치 원", "Fibonacci Arc"}},
    {4, {"피보나치 팬", "Fibonacci Fan"}},
    {5, {"피보나치 시간대", "Fibonacci Time Zone"}},
    {6, {"피보나치 조정대", "Fibonacci Retracement"}},
    {7, {"삼등분선", "Trisection Lines"}},
    {8, {"사등분선", "Quarter Lines"}},
    {9, {"직선회귀선", "Regression Line"}},
    {10, {"직선회귀채널", "Regression Channel"}},
    {11, {"삼등분 팬", "Thirds Fan"}},
    {12, {"사이클 구간", "Cycle Lines"}},
    {13, {"갠 그리드", "Gann Grid"}},
    {14, {"삼각형", "Triangle"}},
    {15, {"앤드류스 피치포크", "Pitchfork"}},
    {16, {"엘리어트 파동", "Elliott Wave"}},
    {17, {"삭제", "Delete"}},
    {18, {"전체 삭제", "Delete All"}},
    {19, {"구간 분석", "Period Analysis"}},
    {20, {"연필", "Pencil"}},
    {21, {"가속 저항 팬", "Speed Resistance Fan"}},
    {22, {"가속 저항 호", "Speed Resistance Arc"}},
    {23, {"수치선", "Value Line"}},
    {24, label::kHorizontalLine},
    {25, {"수직선", "Vertical Line"}},
    {26, {"사각형", "Rectangle"}},
    {27, {"타원", "Ellipse"}},
    {28, {"십자선", "Cross Line"}},
    {29, {"가격 변화선", "Price Change Line"}},
    {30, {"갠 팬", "Gann Fan"}},
    {31, {"텍스트", "Text"}},
    {32, {"기호 선택", "Stamp Picker"}},
    {33, {"반직선", "Ray"}},
    {34, {"각도선", "Angle Line"}},
    {35, {"표준편차 채널", "Standard Deviation Channel"}},
    {36, {"표준오차 채널", "Standard Error Channel"}},
    {37, {"번호 시간선", "Numbered Time Lines"}},
    {38, {"가격 변화선 2", "Price Change Line 2"}},
    {39, {"기간 변화선", "Period Change Line"}},
    {40, {"상향 반직선", "Ray Up"}},
    {41, {"하향 반직선", "Ray Down"}},
    {42, {"도구 42", "Tool 42"}},
    {43, {"도구 43", "Tool 43"}},
    {44, {"도구 44", "Tool 44"}},
    {45, label::kTimeLine},
    {kFirstStamp, {"기호", "Stamp"}},
};

LangText NameOf(std::span<const NamedCode> names, int code) {
    const auto found = std::ranges::find(names, code, &NamedCode::code);
    return found == names.end() ? LangText() : found->name;
}

}  // namespace

SString getIndexNameFromType(int indexKind) {
    return NameOf(kIndexKindNames, indexKind).c_str();
}

int getPriceTypeFromName(const CString& name) {
    return std::max(ChartTypeNameTable.Find(name), 0);
}

int IsVolumeAtPrice(int priceChartType) {
    return priceChartType == kVolumeAtPriceChart;
}

SString getDrawingToolNameFromType(int toolType, int language) {
    return NameOf(kToolNames, std::min(toolType, kFirstStamp))[language];
}

}  // namespace vela
