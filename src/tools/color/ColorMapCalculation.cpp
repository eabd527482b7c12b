/*
 * Fills part of the colour map: a palette colour is scaled by the light's brightness and the index
 * of the nearest entry is stored. The range is clamped first, and a refused one leaves the map
 * untouched. The engine method then branches off, so gamma, reverse and the held colours shape the
 * curve method alone. The preview takes its exponent from the same function as the calculation.
 */
#include "tools/color/ColorMapCalculation.h"

#include "tools/ReservedColors.h"
#include "tools/color/EngineColorMap.h"

#include <cmath>

namespace tintory {

namespace {

// The brightness factor of light l: v / 31 with v = 31 * (l / 31)^e, or 31 - v
// when reversed, computed in that order.
double BrightnessFactor(int light, double exponent, bool reverse) {
    // The exponent is positive, so light 0 gives factor 0 and light 31 gives 1 at any gamma;
    // reversing swaps the two.
    double v = 31.0 * std::pow(light / 31.0, exponent);
    if (reverse)
        v = 31.0 - v;
    return v / 31.0;
}

// The index a held colour keeps, or -1 when colour c is computed.
int HeldIndex(int color, const CalculationParameters& parameters) {
    if (parameters.keepLuminescent && color <= kLastLuminescentColor)
        return color;
    if (parameters.holdEngineFixed && color > kLastLuminescentColor &&
        color <= kLastEngineFixedColor)
        return color;
    return -1;
}

} // namespace

bool PaletteIsEmpty(const Palette& palette) {
    for (const auto& entry : palette.entries)
        for (int16_t channel : entry)
            if (channel != 0)
                return false;
    return true;
}

void SetCalculationRange(CalculationParameters& parameters, const CalculationRange& range) {
    parameters.firstColor = range.firstColor;
    parameters.lastColor = range.lastColor;
    parameters.firstLight = range.firstLight;
    parameters.lastLight = range.lastLight;
}

double GammaExponent(int gamma) {
    // Dividing by a double keeps the fraction: gamma 25 gives 2^-0.5, about 0.71, where
    // whole-number division would give exponent 1.
    return std::pow(2.0, gamma / -50.0);
}

void CalculateColorMap(const Palette& palette, ColorMap& colorMap,
                       const CalculationParameters& parameters, const ProgressCallback& progress,
                       SearchMethod method) {
    const std::optional<CalculationRange> range =
        ClampCalculationRange({double(parameters.firstColor), double(parameters.lastColor),
                               double(parameters.firstLight), double(parameters.lastLight)});
    if (!range)
        return;
    if (parameters.method == CalculationMethod::Engine) {
        CalculateEngineColorMap(palette, colorMap, *range, parameters.excludeLowColors, progress,
                                method);
        return;
    }
    const auto [firstColor, lastColor, firstLight, lastLight] = *range;

    const double exponent = GammaExponent(parameters.gamma);
    const int firstCandidate = parameters.excludeLowColors ? kFirstOrdinaryColor : 0;
    NearestColorSearch nearest(palette, firstCandidate, 0, method);

    for (int l = firstLight; l <= lastLight; ++l) {
        const double factor = BrightnessFactor(l, exponent, parameters.reverse);
        for (int c = firstColor; c <= lastColor; ++c) {
            // A held colour's search result would be overwritten at once.
            const int held = HeldIndex(c, parameters);
            // The scaled channels go to the search unrounded. A held colour keeps its index at
            // every light, even when excludeLowColors bars that entry from the candidates.
            colorMap(l, c) = int16_t(held >= 0 ? held
                                               : nearest.Find(factor * palette(c, Red),
                                                              factor * palette(c, Green),
                                                              factor * palette(c, Blue)));
        }
        // The test also keeps the division from being by zero. With no colours in the range the
        // lights still report progress.
        if (progress && lastLight > firstLight)
            progress(100 * (l - firstLight) / (lastLight - firstLight));
    }
}

std::vector<CurvePoint> GammaCurvePoints(int gamma, int width, int height) {
    std::vector<CurvePoint> points;
    if (width <= 0)
        return points;
    const double exponent = GammaExponent(gamma);
    points.reserve(size_t(width) + 1);
    // Both edges are plotted, so there is one point more than the width. On a 100 x 100 surface
    // gamma 50 gives exponent 0.5, and x = 25 lands at y = 50.
    for (int x = 0; x <= width; ++x)
        points.push_back(
            CurvePoint{double(x), height - height * std::pow(double(x) / width, exponent)});
    return points;
}

} // namespace tintory
