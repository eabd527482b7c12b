#pragma once
// The colour map calculation: every chosen colour at every chosen light points
// at the palette entry nearest to the colour scaled by that light's brightness,
// which follows a power curve set by the gamma slider (Tintory's curve), or
// the cell the engine's rule gives (EngineColorMap.h).

#include "tools/ColorTables.h"
#include "tools/color/CalculationRange.h"
#include "tools/picture/CurvePoint.h"
#include "tools/search/NearestColorSearch.h"

#include <vector>

namespace tintory {

// Tintory's gamma curve, or the engine's rule, which reads only the range and
// excludeLowColors.
enum class CalculationMethod { Curve, Engine };

// The calculation dialog's values; the defaults are its initial ones. The four
// range ends are a CalculationRange that ClampCalculationRange accepted.
struct CalculationParameters {
    CalculationMethod method = CalculationMethod::Curve;
    int firstColor = 0;           // 0..255
    int lastColor = 255;          // 0..255
    int firstLight = 0;           // 0..31
    int lastLight = 31;           // 0..31, not below firstLight
    int gamma = 0;                // -100..100: exponent 2^(gamma / -50), 4 at -100, 0.25 at 100
    bool reverse = false;         // brightness 1 - (l/31)^e instead of (l/31)^e
    bool excludeLowColors = true; // search entries 32..255 instead of 0..255
    bool keepLuminescent = true;  // colours 0..23 map to themselves
    bool holdEngineFixed = true;  // colours 24..31 map to themselves
};

// Sets the four range ends of `parameters` to `range`.
void SetCalculationRange(CalculationParameters& parameters, const CalculationRange& range);

// True when every channel of every entry is 0: there is nothing to calculate from.
bool PaletteIsEmpty(const Palette& palette);

// The exponent of the brightness curve: 2^(gamma / -50).
double GammaExponent(int gamma);

// Computes cells (light, colour) for the chosen lights (the outer loop) and
// colours, ascending; every other cell keeps its value. The range must already
// be valid: the dialog and tintory-cli pass their ends through
// ClampCalculationRange and refuse what it refuses. As a guard the range is
// passed through ClampCalculationRange once more, so ends outside the tables
// are clamped and a first light above the last computes nothing. After each
// light, `progress` gets floor(100 * (l - first) / (last - first)); a single
// light reports nothing. The engine's rule is CalculateEngineColorMap's,
// with `method` choosing its search in the same way.
void CalculateColorMap(const Palette& palette, ColorMap& colorMap,
                       const CalculationParameters& parameters,
                       const ProgressCallback& progress = {},
                       SearchMethod method = SearchMethod::Indexed);

// The points the gamma preview plots on a width x height surface: for x = 0..width,
// (x, height - height * (x / width)^e). Reverse never changes the preview; a
// surface without width gets no points.
std::vector<CurvePoint> GammaCurvePoints(int gamma, int width, int height);

} // namespace tintory
