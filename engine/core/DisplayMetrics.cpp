/*
 * Keeps one shared set of screen metrics, replaced as a whole by SetCurrent or Reset.
 */
#include "engine/core/DisplayMetrics.h"

#include <cmath>

namespace engine {
namespace {
DisplayMetrics& Stored() {
    static DisplayMetrics metrics;
    return metrics;
}
}  // namespace

double DisplayMetrics::DiagonalInches() const {
    if (dpi <= 0) return 0;
    // Casting first keeps the squares out of int overflow; 450 x 800 at 160 dpi gives 917.9 / 160,
    // about 5.74.
    return std::sqrt(double(width) * width + double(height) * height) / dpi;
}

const DisplayMetrics& DisplayMetrics::Current() {
    return Stored();
}

void DisplayMetrics::SetCurrent(const DisplayMetrics& metrics) {
    Stored() = metrics;
}

void DisplayMetrics::Reset() {
    Stored() = DisplayMetrics{};
}

}  // namespace engine
