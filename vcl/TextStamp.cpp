#include "vcl/TextStamp.h"

#include "vcl/RasterFont.h"
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <unordered_map>

namespace {

// Enough for every label of the largest graphs in both of their windows; past it the
// stamps are laid out anew.
constexpr std::size_t MaxStamps = 1 << 16;

TTextStamp MakeStamp(const TFont& f, const std::string& text)
{
    const QFont font = RasterFont(f);
    const QFontMetrics metrics(font);
    const QString s = QString::fromUtf8(text.data(), qsizetype(text.size()));
    TTextStamp stamp;
    stamp.Width = metrics.horizontalAdvance(s);
    stamp.Height = metrics.height();
    stamp.Ascent = metrics.ascent();
    if (stamp.Width <= 0 || stamp.Height <= 0)
        return stamp;

    // Black on a transparent cell, with the clipping and the hints of a canvas text.
    QImage cell(stamp.Width, stamp.Height, QImage::Format_ARGB32_Premultiplied);
    cell.fill(Qt::transparent);
    {
        QPainter painter(&cell);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setRenderHint(QPainter::TextAntialiasing, false);
        painter.setClipRect(QRect(0, 0, stamp.Width, stamp.Height));
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(0, stamp.Ascent, s);
    }
    stamp.Bits.assign(stamp.RowBytes() * std::size_t(stamp.Height), 0);
    for (int y = 0; y < stamp.Height; ++y) {
        const QRgb* line = reinterpret_cast<const QRgb*>(cell.constScanLine(y));
        for (int x = 0; x < stamp.Width; ++x) {
            if (line[x] == 0)
                continue;
            if (line[x] != qRgba(0, 0, 0, 255))
                stamp.Plain = false;
            stamp.Bits[std::size_t(y) * stamp.RowBytes() + x / 8] |= std::uint8_t(0x80 >> (x % 8));
        }
    }
    return stamp;
}

} // namespace

const TTextStamp& TextStamp(const TFont& font, const std::string& text)
{
    // The colour is left out: a stamp only says which pixels the glyphs cover.
    static std::unordered_map<std::string, TTextStamp> stamps;
    std::string key = font.Name;
    key += '\0';
    key += std::to_string(font.Size) + '/' + std::to_string(font.Style);
    key += '\0';
    key += text;
    if (auto found = stamps.find(key); found != stamps.end())
        return found->second;
    if (stamps.size() >= MaxStamps)
        stamps.clear();
    return stamps.emplace(std::move(key), MakeStamp(font, text)).first->second;
}
