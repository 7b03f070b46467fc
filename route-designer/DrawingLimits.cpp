/*
 * Accumulates the fibre lengths and signal levels a graph reads, keeping only whether any went
 * beyond the bounds, and raises the matching error when checked.
 */
#include "route-designer/DrawingLimits.h"

#include <cmath>

// The comparisons are written so that a NaN counts as beyond.
void TDrawingLimits::AddFibreLength(long double length)
{
    if (!(length <= MaxFibreLength))
        LengthBeyond = true;
    else if (length > 0)
        PositiveLength += length;
    // The running sum trips the bound even when each length alone is within it, as with 600 000
    // and 500 000 km.
    if (!(PositiveLength <= MaxFibreLength))
        LengthBeyond = true;
}

void TDrawingLimits::AddSignalLevel(long double level)
{
    if (!(std::fabs(level) <= MaxSignalLevel))
        LevelBeyond = true;
}

void TDrawingLimits::Check() const
{
    if (LengthBeyond)
        throw EDrawingLimit(FibreLengthLimitText);
    if (LevelBeyond)
        throw EDrawingLimit(SignalLevelLimitText);
}
