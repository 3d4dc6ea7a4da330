// The two lists of named formulas that all panels share.
#include <veladraw/panel.h>
#include <veladraw/velacalc/formula_store.h>

#include "panel/refusal.h"

namespace vela {

// Static, so the first panel that finds a list empty fills it for the others.
SFunctionList SPanel::FunctionList;
SFunctionList SPanel::CandleList;

void SPanel::SetFunction() try {
    // Empty means not read yet; a read that found nothing is therefore repeated at the next call.
    if (FunctionList.GetSize() == 0)
        FunctionList = ReadFunctions();
} catch (...) {
    Refused(*this);
}

void SPanel::SetCandle() try {
    if (CandleList.GetSize() == 0)
        CandleList = ReadCandlePatterns();
} catch (...) {
    Refused(*this);
}

int SPanel::IsDBIndex(const char* name, int /*kind*/) try {
    // Tries to read the formula into a throwaway index, as a technical one whatever kind was
    // passed.
    return SIndex("", IndexKind::Technical).ReadExpression(name, "", "") != 0;
} catch (...) {
    return Refused(*this, 0);
}

}  // namespace vela
