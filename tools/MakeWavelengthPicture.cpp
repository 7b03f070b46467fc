// Draws the picture "λ1 =" that labels the first wavelength on the calculator's
// JME page and saves it as a Windows bitmap (Obrazky/g1.bmp of the shipped data).
// Usage: MakeWavelengthPicture <file.bmp>
#include "vcl/Exceptions.h"
#include "vcl/Graphics.h"

#include <iostream>
#include <string>

namespace {

// Matches the window's face colour, so the picture blends with the group behind it.
constexpr TColor Background = clBtnFace;
constexpr int Height = 20;

struct TPiece {
    std::string Text;
    int Size;     // points
    int Top;      // pixels from the top
};

// The letter, its index set lower and smaller, then the equals sign.
const TPiece Pieces[] = {{"λ", 9, 2}, {"1", 7, 8}, {" =", 9, 2}};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: MakeWavelengthPicture <file.bmp>\n";
        return 2;
    }
    try {
        TBitmap measure(1, 1);
        int width = 2;
        for (const TPiece& piece : Pieces) {
            measure.Canvas()->Font.Size = piece.Size;
            width += measure.Canvas()->TextWidth(piece.Text);
        }

        TBitmap picture(width, Height);
        TCanvas* canvas = picture.Canvas();
        canvas->Brush.Color = Background;
        canvas->FillRect(Rect(0, 0, width, Height));
        int x = 1;
        for (const TPiece& piece : Pieces) {
            canvas->Font.Size = piece.Size;
            canvas->TextOut(x, piece.Top, piece.Text);
            x += canvas->TextWidth(piece.Text);
        }
        picture.SaveToFile(argv[1]);
    } catch (const Exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
