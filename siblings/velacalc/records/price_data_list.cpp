/*
 * Owns the price data of the symbols on a panel and hands it out by position or by ID. Positions
 * shift when an entry is deleted, while an ID stays with its entry, which is why the selection is
 * kept as an ID. Store writes the entries under their positions, and Load reads them all before it
 * replaces anything. The counter for new IDs is kept above each ID in the list, through Add and
 * Load alike.
 */
#include <veladraw/velacalc/price_data.h>
#include <veladraw/velalib/archive.h>

#include <algorithm>
#include <utility>

namespace vela {
namespace {

constexpr const char* kListCategory = "PriceDataList";
constexpr const char* kEntryCategory = "PriceData";

// More than a panel can show, and far from where counting on would overflow.
constexpr int kMaxStoredEntries = 2000;
constexpr int kMaxStoredID = 1'000'000'000;

// The entries that are really there, each under an ID of its own.
std::vector<std::unique_ptr<SPriceData>> ReadEntries(CLmArchive& archive) {
    archive.SetCategory(kListCategory);
    // A negative count simply reads no entries.
    const int count = std::min(archive.GetInt("Count"), kMaxStoredEntries);
    std::vector<std::unique_ptr<SPriceData>> entries;
    for (int n = 0; n < count; ++n) {
        archive.SetCategory(kEntryCategory, n);
        // The default of -1 marks an entry that is not in the archive, and the test below skips
        // it. Of entries with the same ID the first is kept: 4, 4 and 7 load as 4 and 7.
        const int id = archive.GetInt("SymbolID", -1);
        const bool taken = std::ranges::any_of(entries, [id](const auto& entry) { return entry->symbolID == id; });
        if (id >= 0 && id <= kMaxStoredID && !taken)
            LoadFields(archive, *entries.emplace_back(std::make_unique<SPriceData>()));
    }
    return entries;
}

}  // namespace

// The shared pointer outlives the list, and the destructor sets what it points to to null, so a
// holder can tell that the list is gone.
SPriceDataList::SPriceDataList() : self_(std::make_shared<SPriceDataList*>(this)) {}

SPriceDataList::~SPriceDataList() {
    *self_ = nullptr;
}

// The first entry of an empty list becomes the selected one.
int SPriceDataList::Add() {
    entries_.push_back(std::make_unique<SPriceData>());
    entries_.back()->symbolID = nextID_++;
    if (GetSize() == 1)
        selectedSymbol = GetSymbolIDFromNo(0);
    return GetSize() - 1;
}

// If the selected entry goes, the first of the rest is selected, or -1 when none is left.
void SPriceDataList::Delete(int n) {
    if (n < 0 || n >= GetSize())
        return;
    const bool wasSelected = entries_[n]->symbolID == selectedSymbol;
    entries_.erase(entries_.begin() + n);
    if (wasSelected)
        selectedSymbol = GetSymbolIDFromNo(0);
}

// Reverses an Add, including the ID it used up: with ID 5 just given and the counter at 6, the
// counter returns to 5. The test comes first because Delete destroys the entry.
void SPriceDataList::TakeBack(int n) noexcept {
    const bool newest = n >= 0 && n < GetSize() && entries_[n]->symbolID == nextID_ - 1;
    Delete(n);
    if (newest)
        --nextID_;
}

int SPriceDataList::GetSymbolNoFromID(int id) const {
    for (int n = 0; n < GetSize(); ++n)
        if (entries_[n]->symbolID == id)
            return n;
    return -1;
}

int SPriceDataList::GetSymbolIDFromNo(int n) const {
    return n >= 0 && n < GetSize() ? entries_[n]->symbolID : -1;
}

SPriceData& SPriceDataList::operator[](int n) const {
    if (n >= 0 && n < GetSize())
        return *entries_[n];
    // Emptied in place: an earlier caller may still hold on to it.
    if (!standIn_)
        standIn_ = std::make_unique<SPriceData>();
    standIn_->ClearData();
    standIn_->symbolID = -1;
    return *standIn_;
}

SPriceData* SPriceDataList::GetCurData(int id) const {
    return id == -1 ? GetCurSlectedData() : Find(id);
}

// A selected ID that is not in the list gives position -1, raised to 0, hence the first entry.
// Null is returned only for an empty list.
SPriceData* SPriceDataList::GetCurSlectedData() const {
    return entries_.empty() ? nullptr : entries_[std::max(GetSymbolNoFromID(selectedSymbol), 0)].get();
}

void SPriceDataList::Store(CLmArchive& archive) const {
    archive.SetCategory(kListCategory);
    archive.SetInt("Count", GetSize());
    archive.SetInt("Selected", selectedSymbol);
    for (int n = 0; n < GetSize(); ++n) {
        archive.SetCategory(kEntryCategory, n);
        StoreFields(archive, *entries_[n]);
    }
}

// If nothing usable was read, the list stays as it was.
void SPriceDataList::Load(CLmArchive& archive) {
    auto loaded = ReadEntries(archive);
    if (loaded.empty())
        return;
    // The first entry keeps its object and only takes over the loaded contents, so pointers to it
    // remain good. The other earlier entries are destroyed when the list is replaced.
    if (!entries_.empty()) {
        *entries_.front() = *loaded.front();
        loaded.front() = std::move(entries_.front());
    }
    entries_ = std::move(loaded);
    // The counter never goes down: at 3, with loaded IDs up to 7, it becomes 8.
    for (const auto& entry : entries_)
        nextID_ = std::max(nextID_, entry->symbolID + 1);

    // Reading the entries has left the archive in another category.
    archive.SetCategory(kListCategory);
    selectedSymbol = archive.GetInt("Selected", -1);
    // Swaps a selection that matches no entry for the ID of the first. The list cannot be empty
    // here.
    selectedSymbol = GetCurSlectedData()->symbolID;
}

}  // namespace vela
