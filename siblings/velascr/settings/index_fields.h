// The look and the scale of an index, as sections of a form.
#pragma once

#include <veladraw/foundation/language.h>
#include <veladraw/platform/form.h>
#include <veladraw/velacalc/index.h>

namespace vela {

inline constexpr LangText kProtectedNote{"암호로 보호된 수식입니다.", "This formula is protected by a password."};

// A line, bars or points.
ChoiceField& DisplayTypeField(Form& form, IndexDisplayType& type);
// Of a line that is drawn on a value scale; its sample is drawn over `backColor`.
void SeriesLookSections(Form& form, SIndexProp& index, int line, COLORREF backColor);
// Of a line that is drawn as marks or shading.
void MarkLookSection(Form& form, SIndexProp& index, int line);

void BaseLineSection(Form& form, SIndexProp& index);
// A shared scale is offered when the index's shareList names any; sharePosition counts in that list.
void IndexScaleSection(Form& form, SIndexProp& index, int& sharePosition);

}  // namespace vela
