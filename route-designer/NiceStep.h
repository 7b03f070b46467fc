#pragma once
// The value ticks of the dispersion graphs: a step of 1, 2 or 5 times a power of
// ten, labels counted from the lower bound in whole steps.
class TGraphFrame;

// max and min are already in the axis unit, and the frame's YScale with them.
// A negative range multiplies r by 10 until the double overflows: EOverflow.
void DrawNiceValueTicks(TGraphFrame& frame, double max, double min);
