// libFuzzer's entry points. Beside libFuzzer's own options:
//
//     veladraw-fuzz --list                         names the targets
//     veladraw-fuzz --target=NAME --seeds=FOLDER   writes the target's seeds
//     veladraw-fuzz --target=NAME [FOLDER | FILE]  fuzzes, or repeats one input
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <random>

#include "fuzz/targets/targets.h"

// libFuzzer defines this function but ships no header that declares it.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace vela::fuzz {
namespace {

// A text that stands here more than once is chosen more often: "1" comes up three times as often
// as "0".
constexpr std::string_view kEdgeTexts[] = {
    "0",     "1",     "1",      "1",          "2",           "3",          "4",     "5",      "13",     "-1",
    "-2",    "50",    "255",    "1000000",    "0.5",         "0.000001",   "1e15",  "1e308",  "-1e308", "1e-320",
    "99999", "-9999", "999999", "2147483647", "-2147483648", "2147483646", "1e-30", "-1e100", "nan",    "inf"};

using Limits = std::numeric_limits<double>;
constexpr double kEdgeValues[] = {0.0,
                                  -1.0,
                                  1e-9,
                                  1e15,
                                  -1e15,
                                  1e100,
                                  Limits::max(),
                                  -Limits::max(),
                                  Limits::infinity(),
                                  Limits::quiet_NaN(),
                                  Limits::denorm_min()};

// Set by LLVMFuzzerInitialize, which libFuzzer calls before the other entry points. They use it
// without a check.
const Target* chosen = nullptr;

// Built at first use and shared by all inputs of the process, so what one run leaves behind is
// there for the next.
Stage& TheStage() {
    static Stage stage;
    return stage;
}

// Chance alone rarely spells an extreme number, and those are what readers forget.
void ReplaceNumber(std::string& text, std::minstd_rand& random) {
    // Digits that end a name or a key stay; a value may be empty.
    const std::size_t separator = text.find_first_of("=,|;([\t", random() % text.size());
    if (separator == text.npos)
        return;
    // In "Days,5\n" the separator is at 4 and the end at 6, so just the "5" is replaced. A number
    // that ends the text gives npos, which is cut to the size.
    const std::size_t end = std::min(text.find_first_not_of(" -.0123456789", separator + 1), text.size());
    // With no number after the separator, "name=abc" stays as it is, but "name=" before a line
    // break is filled in.
    if (end == separator + 1 && text[end] != '\n')
        return;
    // The separator itself stays, so the text is never empty when the next change takes a
    // remainder by its size.
    text.replace(separator + 1, end - separator - 1, kEdgeTexts[random() % std::size(kEdgeTexts)]);
}

// Counts from the end, where records lie whatever comes before them.
void ReplaceDouble(std::string& bytes, std::minstd_rand& random) {
    // Needs at least eight bytes, which the mutator has checked. For 20 bytes `back` is 8 or 16,
    // so the value lands at offset 12 or 4.
    const std::size_t back = (1 + random() % (bytes.size() / sizeof(double))) * sizeof(double);
    std::memcpy(&bytes[bytes.size() - back], &kEdgeValues[random() % std::size(kEdgeValues)], sizeof(double));
}

std::string_view Option(std::span<char*> arguments, std::string_view prefix) {
    for (const std::string_view argument : arguments)
        if (argument.starts_with(prefix))
            return argument.substr(prefix.size());
    return {};
}

bool WriteSeeds(const CString& folder) {
    bool written = MakeFolder(folder);
    int number = 0;
    // `&=` does not cut the call short, so the other seeds are still written after one has failed.
    for (const std::string& seed : chosen->seeds(TheStage()))
        written &= WriteWholeFile(AsFolder(folder) + Formatted("seed-%d", number++), seed);
    return written;
}

}  // namespace

extern "C" VELA_API int LLVMFuzzerInitialize(int* argc, char*** argv) {
    const std::span<char*> arguments(*argv, *argc);
    const auto found = std::ranges::find(Targets(), Option(arguments, "--target="), &Target::name);
    if (found == Targets().end()) {
        for (const Target& target : Targets())
            std::puts(std::string(target.name).c_str());
        // --list is recognised only as the last argument. Any other unknown or absent target
        // prints the same names but exits with failure.
        std::exit(arguments.back() == std::string_view("--list") ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    chosen = &*found;
    SetLangType(kEnglish);
    if (const std::string_view folder = Option(arguments, "--seeds="); !folder.empty())
        std::exit(WriteSeeds(folder) ? EXIT_SUCCESS : EXIT_FAILURE);
    return 0;
}

extern "C" VELA_API int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The target's answer is dropped. Returning 0 lets libFuzzer keep the input if it reached new
    // code.
    chosen->run(TheStage(), {reinterpret_cast<const char*>(data), size});
    return 0;
}

extern "C" VELA_API std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                                        unsigned seed) {
    constexpr std::size_t kBytesPerChange = 60;
    std::minstd_rand random(seed);
    if (size < sizeof(double) || random() % 3 == 0)
        return LLVMFuzzerMutate(data, size, maxSize);

    std::string input(data, data + size);
    // Longer inputs may get more changes: 600 bytes get 1 to 11, and fewer than 60 get exactly
    // one.
    for (std::size_t left = 1 + random() % (1 + size / kBytesPerChange); left > 0; --left)
        (chosen->isText ? ReplaceNumber : ReplaceDouble)(input, random);
    // New numbers can be longer than the old ones, so the copy is cut at maxSize.
    return input.copy(reinterpret_cast<char*>(data), maxSize);
}

}  // namespace vela::fuzz
