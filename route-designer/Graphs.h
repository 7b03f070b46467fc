#pragma once
// The three graphs of a route, drawn from the texts of the route grid.
class TForm1;

// Draws the attenuation, chromatic-dispersion and PMD graphs of the main window and
// stores their end results.
void DrawGraphs(TForm1* form);
