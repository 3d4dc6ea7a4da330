// The host that the targets share, and the things that they do with a panel.
#pragma once

#include <veladraw/headless.h>
#include <veladraw/panel.h>

#include <memory>
#include <string>
#include <string_view>

namespace vela::fuzz {

// Small, so that a run is short.
constexpr int kWidth = 320;
constexpr int kHeight = 240;
constexpr int kBarCount = 40;

class Stage {
public:
    // Also forgets what the host heard from the panel before.
    std::unique_ptr<SPanel> EmptyPanel();
    // Candles with bars, not yet calculated.
    std::unique_ptr<SPanel> PricePanel(ChartPeriod period = ChartPeriod::Day);
    // Where its kind belongs; the settings that a system asks for are confirmed.
    void AddFormula(SPanel& panel, const char* name, IndexKind kind);

    // In the formula folder.
    CString PathOf(const char* name) const { return host.Folder() + name; }

    HeadlessHost host{kWidth, kHeight};
};

// A file that holds the bytes until the end of the scope.
class InputFile {
public:
    InputFile(const CString& path, std::string_view bytes);
    ~InputFile();
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    const CString& Path() const { return path_; }

private:
    CString path_;
};

// The bytes of a file, which is removed.
std::string TakeFile(const CString& path);

// Sample bars; the symbol keeps its settings.
void FeedBars(SPanel& panel, int symbolID);
// Places a tool as a person would.
void PlaceTool(SPanel& panel, int type);
// Calculates, draws, and points at and clicks on the picture.
void Show(SPanel& panel);
// Inputs without a place for the price type take it from their length.
int PriceTypeOf(std::string_view input);

}  // namespace vela::fuzz
