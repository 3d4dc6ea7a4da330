// A picture, as a host hands one over to be shown.
#include <veladraw/platform/gdi.h>

#include "fuzz/targets/targets.h"

namespace vela::fuzz {

bool RunPngFile(Stage& /*stage*/, std::string_view input) {
    const CBitmap picture = CBitmap::FromPng({reinterpret_cast<const unsigned char*>(input.data()), input.size()});
    return !picture.IsEmpty() && CBitmap::FromPng(picture.ToPng()).LooksLike(picture);
}

Seeds PngFileSeeds(Stage& /*stage*/) {
    CBitmap picture(40, 30, kTeal);
    CDC(picture).Ellipse(2, 2, 30, 20);
    const std::vector<unsigned char> bytes = picture.ToPng();
    return {std::string(bytes.begin(), bytes.end())};
}

}  // namespace vela::fuzz
