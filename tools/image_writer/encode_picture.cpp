/*
 * Turns a drawn QImage into a stored picture format by reducing its colours to what that format
 * can hold, then calling the BMP or GIF encoder. toIndexed8 counts the distinct opaque colours. It
 * uses them directly when there are at most 256; otherwise a median cut over colour bins weighted
 * by pixel count builds the palette. Each pixel then maps to its nearest entry, and the lookups
 * are cached per colour. Inputs are sorted before use, so a given picture always yields the same
 * file.
 */
#include "tools/image_writer/picture_writer.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace sc {
namespace {

// One distinct colour and the number of pixels that have it.
struct Bin {
    QRgb colour;
    int count;
};

// Median cut over the image's colours: split the box with the widest channel range at its
// pixel-weighted median until there are 256 boxes; each box's mean becomes a palette entry.
QList<QRgb> medianCut(std::vector<Bin> bins, int colours)
{
    struct Box {
        std::vector<Bin> bins;
        // Spread of one channel (0 red, 1 green, 2 blue) across the box's bins.
        int range(int ch) const
        {
            int lo = 255, hi = 0;
            for (const auto& b : bins) {
                const int v = ch == 0 ? qRed(b.colour) : ch == 1 ? qGreen(b.colour) : qBlue(b.colour);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            return hi - lo;
        }
    };
    std::vector<Box> boxes{Box{std::move(bins)}};
    while (int(boxes.size()) < colours) {
        int best = -1, bestRange = 0, bestCh = 0;
        for (int i = 0; i < int(boxes.size()); ++i) {
            // A box of one bin cannot be split.
            if (boxes[i].bins.size() < 2)
                continue;
            for (int ch = 0; ch < 3; ++ch)
                if (const int r = boxes[i].range(ch); r > bestRange)
                    best = i, bestRange = r, bestCh = ch;
        }
        // Ends early when no box has any channel spread left, which leaves fewer than the
        // requested colours.
        if (best < 0)
            break;
        auto& src = boxes[best].bins;
        auto channel = [bestCh](const Bin& b) {
            return bestCh == 0 ? qRed(b.colour) : bestCh == 1 ? qGreen(b.colour) : qBlue(b.colour);
        };
        // A stable sort keeps the colour order among equal channel values, so the same input
        // always cuts the same way.
        std::stable_sort(src.begin(), src.end(), [&](const Bin& a, const Bin& b) { return channel(a) < channel(b); });
        long total = 0;
        for (const auto& b : src)
            total += b.count;
        long acc = 0;
        size_t cut = 1;
        // The cut stays between 1 and size-1, so both halves are non-empty. For example, counts
        // 5,1,1,1 total 8; after the first bin the accumulated 5 gives 10 ≥ 8, so the cut is 1.
        for (; cut < src.size() - 1; ++cut) {
            acc += src[cut - 1].count;
            if (acc * 2 >= total)
                break;
        }
        Box upper{std::vector<Bin>(src.begin() + long(cut), src.end())};
        src.resize(cut);
        boxes.push_back(std::move(upper));
    }
    QList<QRgb> palette;
    for (const auto& box : boxes) {
        double r = 0, g = 0, b = 0, n = 0;
        for (const auto& bin : box.bins) {
            r += qRed(bin.colour) * double(bin.count);
            g += qGreen(bin.colour) * double(bin.count);
            b += qBlue(bin.colour) * double(bin.count);
            n += bin.count;
        }
        // Every box holds bins with counts of at least 1, so n is never zero. Each entry is the
        // box's mean colour weighted by pixel count, rounded.
        palette.append(qRgb(int(r / n + 0.5), int(g / n + 0.5), int(b / n + 0.5)));
    }
    return palette;
}

// Squared distance weighted 3:4:2 for red, green and blue. Ties go to the lowest index.
int nearest(const QList<QRgb>& palette, QRgb c)
{
    int best = 0, bestDist = INT_MAX;
    for (int i = 0; i < palette.size(); ++i) {
        const int dr = qRed(c) - qRed(palette[i]), dg = qGreen(c) - qGreen(palette[i]), db = qBlue(c) - qBlue(palette[i]);
        const int d = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
        if (d < bestDist)
            best = i, bestDist = d;
    }
    return best;
}

} // namespace

QImage toIndexed8(const QImage& drawn)
{
    const QImage src = drawn.convertToFormat(QImage::Format_RGB32);
    QHash<QRgb, int> counts;
    for (int y = 0; y < src.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        for (int x = 0; x < src.width(); ++x)
            ++counts[line[x] | 0xff000000];
    }
    QList<QRgb> palette;
    if (counts.size() <= 256) {
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            palette.append(it.key());
        // Sorting fixes the entries' order, which the hash would otherwise vary.
        std::sort(palette.begin(), palette.end());
    } else {
        std::vector<Bin> bins;
        bins.reserve(counts.size());
        for (auto it = counts.cbegin(); it != counts.cend(); ++it)
            bins.push_back({it.key(), it.value()});
        // Hash order differs from run to run; sorted input gives the same file every time.
        std::sort(bins.begin(), bins.end(), [](const Bin& a, const Bin& b) { return a.colour < b.colour; });
        palette = medianCut(std::move(bins), 256);
    }
    QImage out(src.size(), QImage::Format_Indexed8);
    out.setColorTable(palette);
    // Each distinct colour is searched against the palette only once.
    QHash<QRgb, int> mapped;
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        uchar* o = out.scanLine(y);
        for (int x = 0; x < src.width(); ++x) {
            const QRgb c = in[x] | 0xff000000;
            auto it = mapped.find(c);
            if (it == mapped.end())
                it = mapped.insert(c, nearest(palette, c));
            o[x] = uchar(it.value());
        }
    }
    return out;
}

QByteArray encodePicture(const QImage& drawn, PictureFormat format)
{
    switch (format) {
    case PictureFormat::Bmp1: {
        // Palette 0 black, 1 white, as the stored two-colour pictures have it.
        QImage mono = drawn.convertToFormat(QImage::Format_Mono, QList<QRgb>{qRgb(0, 0, 0), qRgb(255, 255, 255)},
                                            Qt::ThresholdDither);
        return encodeBmp(mono, format);
    }
    case PictureFormat::Bmp8:
    case PictureFormat::Bmp8Rle:
        return encodeBmp(toIndexed8(drawn), format);
    case PictureFormat::Bmp24:
        return encodeBmp(drawn.convertToFormat(QImage::Format_RGB32), format);
    case PictureFormat::Gif:
        return encodeGif(toIndexed8(drawn));
    }
    // Reached only for a value outside the listed cases, and yields an empty array.
    return {};
}

} // namespace sc
