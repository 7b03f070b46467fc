// Draws the lab's logo that the protocol page shows, the letters "QEN" on a plain
// ground, and writes it as a GIF picture. A logo already there is the lab's own and
// stays: the build calls this after every linking of the route designer.
// Usage: MakeLogo <QEN.gif>
#include "vcl/Exceptions.h"
#include "vcl/Graphics.h"

#include <QImage>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int Width = 96, Height = 48;
constexpr TColor Ground = 0x6B3A12;  // a dark blue, as TColor holds it (0x00BBGGRR)
constexpr TColor Letters = clWhite;

void Put16(std::string& out, int v)
{
    out += static_cast<char>(v & 0xFF);
    out += static_cast<char>((v >> 8) & 0xFF);
}

// A GIF of up to 128 colours. With a minimum code size of 7 every code is 8 bits
// wide, so each pixel is one byte of the code stream; a clear code every 100 pixels
// keeps the decoder's table from ever widening the codes. The picture is tiny, so
// the missing compression costs nothing.
std::string EncodeGif(const QImage& image)
{
    std::map<QRgb, int> index;
    std::vector<QRgb> palette;
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            auto [it, added] = index.emplace(c, static_cast<int>(palette.size()));
            if (added)
                palette.push_back(c);
            pixels.push_back(static_cast<std::uint8_t>(it->second));
        }
    if (palette.size() > 128)
        throw Exception("The logo has more than 128 colours.");

    constexpr int MinCodeSize = 7, Clear = 1 << MinCodeSize, End = Clear + 1, Run = 100;
    std::string out = "GIF89a";
    Put16(out, image.width());
    Put16(out, image.height());
    out += static_cast<char>(0xF6);  // a global table of 128 colours, 8 bits per primary
    out += '\0';                     // background colour index
    out += '\0';                     // no aspect ratio
    for (int i = 0; i < 128; ++i) {
        const QRgb c = i < static_cast<int>(palette.size()) ? palette[i] : 0;
        out += static_cast<char>(qRed(c));
        out += static_cast<char>(qGreen(c));
        out += static_cast<char>(qBlue(c));
    }
    out += ',';
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, image.width());
    Put16(out, image.height());
    out += '\0';  // no local table, not interlaced
    out += static_cast<char>(MinCodeSize);

    std::string codes;
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        if (i % Run == 0)
            codes += static_cast<char>(Clear);
        codes += static_cast<char>(pixels[i]);
    }
    codes += static_cast<char>(End);
    for (std::size_t at = 0; at < codes.size(); at += 255) {
        const std::string block = codes.substr(at, 255);
        out += static_cast<char>(block.size());
        out += block;
    }
    out += '\0';  // end of the image data
    out += ';';   // end of the file
    return out;
}

// Writes the bytes to a temporary file beside path and renames it into place, so
// that a run that fails or is interrupted never leaves a short logo behind, which
// every later build would keep as the lab's own.
bool WriteWhole(const std::string& path, const std::string& bytes)
{
    std::string temporary = path + ".XXXXXX";
    const int fd = ::mkstemp(temporary.data());
    if (fd < 0)
        return false;
    bool written = true;
    for (std::size_t at = 0; written && at < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + at, bytes.size() - at);
        if (n < 0 && errno == EINTR)
            continue;
        written = n > 0;
        if (written)
            at += static_cast<std::size_t>(n);
    }
    // The permissions of a file created as usual, not the temporary file's own 0600.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    written = written && ::fchmod(fd, 0666 & ~mask) == 0;
    written = ::close(fd) == 0 && written;
    if (written && ::rename(temporary.c_str(), path.c_str()) == 0)
        return true;
    ::unlink(temporary.c_str());
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: MakeLogo <QEN.gif>\n";
        return 2;
    }
    const std::string path = argv[1];
    std::error_code ec;
    if (std::filesystem::exists(path, ec))
        return 0;
    try {
        TBitmap picture(Width, Height);
        TCanvas* canvas = picture.Canvas();
        canvas->Brush.Color = Ground;
        canvas->FillRect(Rect(0, 0, Width, Height));
        canvas->Font.Name = "DejaVu Sans";
        canvas->Font.Size = 20;
        canvas->Font.Style = fsBold;
        canvas->Font.Color = Letters;
        const std::string text = "QEN";
        canvas->TextOut((Width - canvas->TextWidth(text)) / 2, (Height - canvas->TextHeight(text)) / 2, text);

        if (!WriteWhole(path, EncodeGif(picture.Image))) {
            std::cerr << "cannot write " << path << '\n';
            return 1;
        }
    } catch (const Exception& e) {
        std::cerr << e.what() << '\n';
        return 1;
    }
    return 0;
}
