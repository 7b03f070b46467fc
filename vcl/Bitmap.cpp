#include "vcl/Exceptions.h"
#include "vcl/Graphics.h"
#include <QByteArray>
#include <QString>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

const char* const InvalidBitmap = "Bitmap image is not valid";

QImage WhiteImage(int width, int height)
{
    if (width <= 0 || height <= 0)
        return QImage();
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(ColorToRgb(clWhite));
    return img;
}

// The whole file, or EFOpenError with the system's reason.
QByteArray ReadWholeFile(const std::string& path)
{
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f)
        throw EFOpenError(path, std::strerror(errno));
    QByteArray bytes;
    char buffer[65536];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
        bytes.append(buffer, qsizetype(n));
    // A folder opens but cannot be read; report why instead of calling it no bitmap.
    const bool failed = std::ferror(f);
    const int error = errno;
    std::fclose(f);
    if (failed)
        throw EFOpenError(path, std::strerror(error));
    return bytes;
}

} // namespace

TBitmap::TBitmap() : CanvasPtr(std::make_unique<TCanvas>(this)) {}

TBitmap::TBitmap(int width, int height)
    : Image(WhiteImage(width, height)), CanvasPtr(std::make_unique<TCanvas>(this))
{
}

TBitmap::TBitmap(const TBitmap& other) : Image(other.Image), CanvasPtr(std::make_unique<TCanvas>(this)) {}

// The pixels are copied; this bitmap keeps its own canvas with its pen, brush and font.
TBitmap& TBitmap::operator=(const TBitmap& other)
{
    Image = other.Image;
    return *this;
}

TBitmap::~TBitmap() = default;

void TBitmap::SetSize(int width, int height)
{
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height())
        return;
    QImage resized = WhiteImage(width, height);
    if (!Image.isNull() && !resized.isNull()) {
        const QImage old = Image.format() == QImage::Format_RGB32 ? Image : Image.convertToFormat(QImage::Format_RGB32);
        const int rows = std::min(height, old.height());
        const std::size_t bytes = std::size_t(std::min(width, old.width())) * sizeof(QRgb);
        for (int y = 0; y < rows; ++y)
            std::memcpy(resized.scanLine(y), old.constScanLine(y), bytes);
    }
    Image = resized;
}

void TBitmap::SaveToFile(const std::string& path) const
{
    // Qt cannot write an image without pixels; that must not pass for a saved file.
    if (Image.isNull())
        throw EInvalidGraphic(InvalidBitmap);
    if (!Image.save(QString::fromStdString(path), "BMP"))
        throw EFCreateError(path);
}

void TBitmap::LoadFromFile(const std::string& path)
{
    const QByteArray bytes = ReadWholeFile(path);
    QImage loaded;
    if (!loaded.loadFromData(bytes, "BMP") || loaded.isNull())
        throw EInvalidGraphic(InvalidBitmap);
    Image = loaded.convertToFormat(QImage::Format_RGB32);
}

// An existing bitmap is reused, so a canvas taken from it earlier stays valid.
void TPicture::Assign(const TBitmap* bitmap)
{
    if (!bitmap)
        Bmp.reset();
    else if (Bmp)
        *Bmp = *bitmap;
    else
        Bmp = std::make_unique<TBitmap>(*bitmap);
    if (OnChange)
        OnChange();
}

// A file that fails to load leaves the picture as it was.
void TPicture::LoadFromFile(const std::string& path)
{
    TBitmap loaded;
    loaded.LoadFromFile(path);
    Assign(&loaded);
}

void TPicture::SaveToFile(const std::string& path) const
{
    if (!Bmp)
        throw EInvalidGraphic(InvalidBitmap);
    Bmp->SaveToFile(path);
}
