// Indices that change their area. A move makes its copies, puts them in place and then removes the originals.
#include "panel/areas/move_index.h"

#include <veladraw/chart.h>
#include <veladraw/drawing_tool.h>
#include <veladraw/panel.h>

#include <algorithm>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "panel/areas/area_walk.h"
#include "panel/areas/areas.h"
#include "panel/areas/lookup.h"
#include "panel/refusal.h"
#include "siblings/velascr/common_fields.h"
#include "siblings/velascr/settings/choice_dialogs.h"

namespace vela {
namespace {

// The copy stands in for its source from now on; a registration is re-pointed in its place, which needs no memory.
void HandOver(SPanel& panel, SIndex& source, SIndex& copy) noexcept {
    if (panel.userIndexList.Find(&source) < 0)
        return;
    copy.userIndexID = source.userIndexID;
    panel.userIndexList.Add(&copy);
    source.userIndexID = -1;
}

// The copy takes over a user index's registration, so the host never hears of the move.
// Null when the area is full, or the area or the index has been deleted.
SIndex* CopyInto(SPanel& panel, SChart& area, SIndex& index) {
    if (panel.AreaNo(&area) < 0 || !Locate(panel, &index) || !area.AddIndex(&index))
        return nullptr;
    SIndex* copy = area.Indices().back();
    HandOver(panel, index, *copy);
    return copy;
}

// The systems and searches whose marks stand on a price chart, last first.
std::vector<SIndex*> FollowersOf(const IndexPlace& moved) {
    if (moved.index->kind != IndexKind::Price)
        return {};
    std::vector<SIndex*> followers = IndicesOf(*moved.area);
    std::erase_if(followers, [&](const SIndex* index) {
        const bool marksPrices = index->kind == IndexKind::System || index->kind == IndexKind::Search;
        return !marksPrices || index->symbolID != moved.index->symbolID;
    });
    std::ranges::reverse(followers);
    return followers;
}

// Into a new area with one index, on whose scale they all come to lie. False when memory ran out on the way.
bool DuplicateTools(const SChart& source, SChart& area) {
    for (const SDrawingTool* tool : source.Tools()) {
        if (!area.AddDrawingTool(tool->type, 0))
            return false;
        SDrawingTool& copy = *area.LastTool();
        copy.CopyStyleTo(*tool);
        copy.Chart = &area;
        copy.IndexNo = copy.CreateStage = copy.liveDrawing = 0;
        copy.PlaceBracket();
    }
    area.toolBeingCreated = 0;
    area.selectedTool = area.lastAddedTool = -1;
    return true;
}

// The area that InsertIndex puts in, with copies of the index, of the signals on it and of its area's tools: all that
// needs memory, made before the panel changes. Null when memory ran out.
std::unique_ptr<SChart> AreaWithCopies(SPanel& panel, const IndexPlace& source, std::span<SIndex* const> followers) {
    std::unique_ptr<SChart> area = MakeArea(panel);
    if (!area->AddIndex(source.index))
        return nullptr;
    area->IndexAt(0)->shareGroup = -1;
    for (const SIndex* follower : followers)
        if (!area->AddIndex(follower))
            return nullptr;
    if (!DuplicateTools(*source.area, *area))
        return nullptr;
    return area;
}

// Those that the user is offered, in order.
std::vector<SIndex*> SharableIndices(const SChart& area) {
    std::vector<SIndex*> sharable = IndicesOf(area);
    std::erase_if(sharable, [](const SIndex* index) {
        const bool showsPrices = index->kind == IndexKind::Price && index->GetCurPriceData();
        return !showsPrices && !IsDrawnAsSeries(index->kind) && index->kind != IndexKind::Uncalculated;
    });
    return sharable;
}

// The one picked, or else the first index of any kind.
SIndex* ShareTarget(const SChart& area, int selection) {
    const std::vector<SIndex*> sharable = SharableIndices(area);
    return selection >= 0 && selection < std::ssize(sharable) ? sharable[selection] : area.IndexAt(0);
}

void ShareScale(SIndex& copy, SIndex& target, int freeGroup) {
    if (target.shareGroup < 0)
        target.shareGroup = freeGroup;
    copy.shareGroup = target.shareGroup;
    copy.logScale = target.logScale;
    copy.invertScale = target.invertScale;

    SPriceData* prices = copy.kind == IndexKind::Price ? copy.GetCurPriceData() : nullptr;
    if (const SPriceData* model = target.GetCurPriceData(); prices && model) {
        prices->priceProperty.logScale = model->priceProperty.logScale;
        prices->priceProperty.invertScale = model->priceProperty.invertScale;
    }
}

// Gives the label strips that the choice names to the index at n. Needs no memory; SetLabelWidth has to follow.
void TakeLabels(SPanel& panel, SChart& area, int n, ShareYChoice choice) noexcept {
    const bool both = choice == ShareYChoice::BothScales;
    if (both || choice == ShareYChoice::RightScale) {
        area.rightLabelIndex = n;
        panel.chartProperty->showRightLabel = 1;
    }
    if (both || choice == ShareYChoice::LeftScale) {
        area.leftLabelIndex = n;
        panel.chartProperty->showLeftLabel = 1;
    }
}

// Unregistered copies of those that fit into the area, first first: all that a move needs memory for.
std::vector<std::unique_ptr<SIndex>> CopiesFor(const SChart& area, std::span<SIndex* const> moving) {
    const auto fitting = std::min<std::size_t>(moving.size(), std::max(kMaxIndices - area.indexCount, 0));
    std::vector<std::unique_ptr<SIndex>> copies;
    copies.reserve(fitting);
    for (const SIndex* source : moving.first(fitting))
        copies.push_back(std::make_unique<SIndex>(*source));
    return copies;
}

// For merging and splitting. False when the index has to stay where it is.
bool Relocate(SPanel& panel, SIndex& index, SChart& area) {
    if (!CopyInto(panel, area, index))
        return false;
    // A real deletion would refuse the one, and take the other for the end of system trading.
    if (IsBasePriceChart(index) || index.kind == IndexKind::System) {
        RemoveIndex(panel, index);
    } else {
        const IndexPlace place = Locate(panel, &index);
        panel.DeleteIndex(place.chartNo, place.indexNo, 1);
    }
    return true;
}

}  // namespace

SShareY ScaleChoicesOf(const SChart& destination) {
    SShareY choices;
    for (const SIndex* index : SharableIndices(destination))
        choices.names.Add(index->kind == IndexKind::Price ? index->GetCurPriceData()->symbolName : index->name);
    return choices;
}

void MoveWithScale(SPanel& panel, SIndex& index, SChart& destination, const SShareY& scale) {
    const SPanel::KeepAlive keepAlive(panel);
    const bool known = scale.choice >= ShareYChoice::RightScale && scale.choice <= ShareYChoice::SharedScale;
    const IndexPlace source = Locate(panel, &index);
    if (known && source && panel.AreaNo(&destination) >= 0) {
        SIndex* target =
            scale.choice == ShareYChoice::SharedScale ? ShareTarget(destination, scale.selection) : nullptr;
        const int freeGroup = destination.GetNextShareIndex();
        std::vector<SIndex*> moving = FollowersOf(source);
        moving.insert(moving.begin(), &index);
        std::vector<std::unique_ptr<SIndex>> copies = CopiesFor(destination, moving);

        // Nothing from here on needs memory until the moved indices are gone from their area.
        const int first = destination.indexCount;
        for (std::size_t k = 0; k < copies.size(); ++k)
            HandOver(panel, *moving[k], *destination.AdoptIndex(std::move(copies[k])));
        if (SIndex* copy = destination.IndexAt(first)) {
            copy->shareGroup = -1;
            if (target)
                ShareScale(*copy, *target, freeGroup);
            TakeLabels(panel, destination, first, scale.choice);
        }
        for (SIndex* moved : std::span(moving).first(copies.size()))
            RemoveIndex(panel, *moved);
        panel.SetLabelWidth();
    }
    panel.ResizeChart();
    panel.Draw();
}

int SPanel::MoveIndex(int toChart, int fromChart, int fromIndex) try {
    const KeepAlive keepAlive(*this);
    SChart* destination = Area(toChart);
    SIndex* index = PlaceAt(*this, fromChart, fromIndex).index;
    if (!destination || !index || !index->movable || chartProperty->chartMode == kDisplayOnlyChartMode)
        return 0;

    SShareY scale = ScaleChoicesOf(*destination);
    CFrmShareY dialog;
    dialog.CopyFromProperty(scale);
    if (!Confirmed(dialog))
        return 0;
    dialog.CopyToProperty(scale);
    MoveWithScale(*this, *index, *destination, scale);
    return 1;
} catch (...) {
    return Refused(*this, 0);
}

void SPanel::InsertIndex(int position, int fromChart, int fromIndex) try {
    const KeepAlive keepAlive(*this);
    const IndexPlace source = PlaceAt(*this, fromChart, fromIndex);
    if (!source || !HasRoomAt(*this, position))
        return;
    const std::vector<SIndex*> followers = FollowersOf(source);
    std::unique_ptr<SChart> built = AreaWithCopies(*this, source, followers);
    if (!built)
        return;

    // Nothing from here on needs memory until the moved indices are gone from their area.
    SChart& area = PutArea(*this, std::move(built), position);
    HandOver(*this, *source.index, *area.IndexAt(0));
    RemoveIndex(*this, *source.index);
    for (SIndex* follower : followers)
        RemoveIndex(*this, *follower);
    Rebuild(*this);
} catch (...) {
    Refused(*this);
}

int SPanel::SwapIndex(int chartA, int indexA, int chartB, int indexB) {
    const IndexPlace a = PlaceAt(*this, chartA, indexA);
    const IndexPlace b = PlaceAt(*this, chartB, indexB);
    if (!a || !b)
        return 0;
    std::swap(a.area->indices[indexA], b.area->indices[indexB]);
    return 1;
}

void SPanel::MergeIndex() try {
    drawEnabled = 0;
    SChart* first = Area(0);
    for (SChart& area : AreaWalk::All(*this))
        if (&area != first)
            for (SIndex* index : IndicesOf(area))
                Relocate(*this, *index, *first);
    drawEnabled = 1;
    Draw();
} catch (...) {
    drawEnabled = 1;
    Refused(*this);
}

void SPanel::SplitIndex() try {
    const KeepAlive keepAlive(*this);
    MergeIndex();
    drawEnabled = 0;
    if (const SChart* first = Area(0)) {
        const std::vector<SIndex*> indices = IndicesOf(*first);
        for (std::size_t k = 1; k < indices.size(); ++k) {
            SChart* area = Area(AddChart());
            if (!area)
                break;
            area->closeButton = first->closeButton;
            if (!Relocate(*this, *indices[k], *area))
                RemoveArea(*this, *area);
        }
    }
    for (const auto& area : Areas())
        area->heightWeight = 1.0;
    ResizeChart();
    drawEnabled = 1;
    Draw();
} catch (...) {
    drawEnabled = 1;
    Refused(*this);
}

}  // namespace vela
