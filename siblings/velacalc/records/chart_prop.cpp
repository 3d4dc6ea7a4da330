/*
 * Moves a chart's settings to and from an archive, under a category numbered by n, so Store and
 * Load must be given the same n to meet the same entries. ListFields holds the entry names and
 * limits.
 */
#include <veladraw/velacalc/chart_prop.h>

#include "siblings/velacalc/records/stored_fields.h"

namespace vela {
namespace {

constexpr const char* kCategory = "Chart";

// Weights that add up to nothing, or overflow, cannot be laid out.
constexpr double kMinWeight = 1e-6;
constexpr double kMaxWeight = 1e6;

}  // namespace

void SChartProp::ListFields(FieldList& field) {
    field("Name", name);
    field.Within("WidthWeight", widthWeight, kMinWeight, kMaxWeight);
    field.Within("HeightWeight", heightWeight, kMinWeight, kMaxWeight);
    // Depends on indexCount being set beforehand: with 3 indices the label index may run from -1
    // to 2.
    field.Within("LeftLabelIndex", leftLabelIndex, -1, indexCount - 1);
    field.Within("RightLabelIndex", rightLabelIndex, -1, indexCount - 1);
    ListSwitch(field, "BlCloseButton", closeButton);
    ListSwitch(field, "BlShowCaption", showCaption);
    ListSwitch(field, "BlVisible", visible);
}

void SChartProp::Store(CLmArchive& archive, int n) const {
    archive.SetCategory(kCategory, n);
    StoreFields(archive, *this);
}

void SChartProp::Load(CLmArchive& archive, int n) {
    archive.SetCategory(kCategory, n);
    LoadFields(archive, *this);
}

}  // namespace vela
