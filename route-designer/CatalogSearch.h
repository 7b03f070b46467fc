#pragma once
// Finding grid columns by designation. Names are compared byte for byte: letter case
// and blanks count, nothing is trimmed.
#include <string>
#include <vector>

class TStringGrid;

// The row of the route grid and of the catalogue grid that holds the designation.
constexpr int DesignationRow = 2;

// Columns first to last whose designation is the name, in ascending order.
std::vector<int> ColumnsWithDesignation(const TStringGrid* grid, const std::string& name, int first, int last);
// The last column from first to last whose designation is the name; 0 when none is.
int LastColumnWithDesignation(const TStringGrid* grid, const std::string& name, int first, int last);
