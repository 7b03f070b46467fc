#pragma once
// The accumulated chromatic dispersion and PMD along the fibres of the route, in ps,
// with the value axis in ns when the maximum exceeds 1000 ps.
#include "route-designer/GraphTarget.h"

class TStringGrid;
class TImage;

// The end result goes to atEnd (unless null) before the value ticks, so it is kept
// when the ticks fail. Like the attenuation graph, each converts and scales before
// it clears the image.

// The dispersion at the route end in ns, whatever unit the axis shows.
void DrawDispersionGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd);
// The PMD at the curve end in ps. Each fibre is drawn in whole kilometres.
void DrawPmdGraph(const TStringGrid& grid, TImage& image, const TGraphTarget& target, double* atEnd);
