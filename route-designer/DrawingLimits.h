#pragma once
// The bounds within which a route is drawn at all. A drawing costs a line per
// kilometre of the PMD curve and a tick per 10 dB of the attenuation graph, all on
// the GUI thread: far beyond these bounds the window would stop responding for
// minutes or for ever, and the unsaved route would be lost with it.
#include "vcl/Exceptions.h"

// km: every fibre's length, and the sum of the positive ones.
inline constexpr long double MaxFibreLength = 1'000'000;
// dB, either way: every level of the attenuation curve and the detector's sensitivity.
inline constexpr long double MaxSignalLevel = 100'000;

inline constexpr const char* FibreLengthLimitText = "Celková délka vláken přesahuje 1 000 000 km";
inline constexpr const char* SignalLevelLimitText = "Úroveň signálu přesahuje ±100 000 dB";

// A route beyond the bounds. The drawing command and the zoom buttons show its text
// in a warning box of their own.
class EDrawingLimit : public Exception {
    using Exception::Exception;
};

// Collects what a graph has read of the route, then checks it at the point where
// the graph would go on to draw, so that every refusal the graph makes before that
// point (a cell that does not convert, a zero divisor) keeps its own message.
class TDrawingLimits {
public:
    void AddFibreLength(long double length);
    void AddSignalLevel(long double level);
    // Raises EDrawingLimit, the lengths' text first.
    void Check() const;

private:
    long double PositiveLength = 0;
    bool LengthBeyond = false, LevelBeyond = false;
};
