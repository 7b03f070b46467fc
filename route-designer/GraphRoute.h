#pragma once
// Reads the route grid the way the graphs need it: column 1 the source, the last
// column the detector, the columns between them the middle elements.
#include "route-designer/RouteStore.h"
#include <string>

class TStringGrid;

// Grid rows the graphs read: route field k stands in row k + 1.
enum TRouteRow {
    RowKind = rfKind + 1,
    RowAttenuation = rfAttenuation + 1,
    RowGain = rfGain + 1,
    RowSpectralWidth = rfSpectralWidth + 1,
    RowPmd = rfPmdCoefficient + 1,
    RowCd = rfCdCoefficient + 1,
    RowFibreLength = rfFibreLength + 1,
    RowSensitivity = rfSensitivity + 1,
};

inline const std::string KindSource = "Zdroj";
inline const std::string KindDetector = "Detektor";
inline const std::string KindFibre = "Vlákno";
inline const std::string KindAmplifier = "Zesilovač";

class TGraphRoute {
public:
    explicit TGraphRoute(const TStringGrid& grid) : Grid(grid) {}

    int SourceColumn() const { return 1; }
    int DetectorColumn() const;
    // The middle columns run from FirstMiddle() up to, not including, EndMiddle().
    int FirstMiddle() const { return 2; }
    int EndMiddle() const { return DetectorColumn(); }

    // Exact byte comparison of the kind row.
    bool Is(int col, const std::string& kind) const;
    // The cell converted as the class library does; EConvertError names the text.
    long double Number(int col, int row) const;
    // Row 9 summed over the middle fibres in column order, each sum stored as a double.
    double TotalFibreLength() const;

private:
    const TStringGrid& Grid;
};

// A source in column 1 and a detector in the last column.
bool RouteIsComplete(const TStringGrid& grid);
