// The two lists of named formulas that all panels share.
#include <veladraw/panel.h>
#include <veladraw/velacalc/formula_store.h>

namespace vela {

SFunctionList SPanel::FunctionList;
SFunctionList SPanel::CandleList;

void SPanel::SetFunction() {
    if (FunctionList.GetSize() == 0)
        FunctionList = ReadFunctions();
}

void SPanel::SetCandle() {
    if (CandleList.GetSize() == 0)
        CandleList = ReadCandlePatterns();
}

int SPanel::IsDBIndex(const char* name, int /*kind*/) {
    return SIndex("", IndexKind::Technical).ReadExpression(name, "", "") != 0;
}

}  // namespace vela
