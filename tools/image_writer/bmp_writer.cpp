/*
 * Writes Windows BMP files with a 40-byte info header, at 1, 8 or 24 bits per pixel, or at 8 bits
 * compressed with RLE8. encodeBmp builds the pixel data bottom row first, then writes the file
 * header, info header, palette and pixel data in order. Plain rows are padded to four bytes. RLE
 * rows go through encodeRle8Row, and the final end-of-line code is turned into end of bitmap. The
 * caller must pass an image already in the QImage format that matches the chosen format, which is
 * asserted.
 */
#include "tools/image_writer/picture_writer.h"

#include <QtEndian>

namespace sc {
namespace {

// BMP header fields are little-endian whatever the host order.
void put16(QByteArray& out, quint16 v)
{
    char b[2];
    qToLittleEndian(v, b);
    out.append(b, 2);
}

void put32(QByteArray& out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Pads from rowStart, so that each row's own length becomes a multiple of four bytes.
void padToWord(QByteArray& out, qsizetype rowStart)
{
    while ((out.size() - rowStart) % 4)
        out.append('\0');
}

// RLE8 of one row: runs of equal bytes as (count, value), stretches of differing bytes in
// absolute mode (0, n, bytes, padded to a word) when n >= 3, then end of line.
void encodeRle8Row(QByteArray& out, const uchar* row, int width)
{
    int x = 0;
    while (x < width) {
        // A run is capped at 255 because its count is a single byte.
        int run = 1;
        while (x + run < width && run < 255 && row[x + run] == row[x])
            ++run;
        if (run >= 2) {
            out.append(char(run)).append(char(row[x]));
            x += run;
            continue;
        }
        int lit = 1; // extend until two equal bytes start a run
        // For example, the row 5 5 5 7 8 9 9 gives (3,5), then the literal 7 8, which stops before
        // the pair 9 9, then (2,9), then the end of line (0,0).
        while (x + lit < width && lit < 255 && !(x + lit + 1 < width && row[x + lit] == row[x + lit + 1]))
            ++lit;
        // In RLE8, a zero followed by 0, 1 or 2 is an escape code, so absolute mode needs at least
        // 3 bytes. Shorter stretches go out as runs of one.
        if (lit >= 3) {
            out.append('\0').append(char(lit)).append(reinterpret_cast<const char*>(row + x), lit);
            // Absolute data must end on a 16-bit boundary.
            if (lit & 1)
                out.append('\0');
        } else {
            for (int i = 0; i < lit; ++i)
                out.append('\1').append(char(row[x + i]));
        }
        x += lit;
    }
    out.append('\0').append('\0');
}

} // namespace

QByteArray encodeBmp(const QImage& image, PictureFormat format)
{
    const int w = image.width(), h = image.height();
    int bits = 24;
    int colours = 0;
    if (format == PictureFormat::Bmp1) {
        Q_ASSERT(image.format() == QImage::Format_Mono);
        bits = 1;
        colours = 2;
    } else if (format == PictureFormat::Bmp8 || format == PictureFormat::Bmp8Rle) {
        Q_ASSERT(image.format() == QImage::Format_Indexed8);
        bits = 8;
        colours = 256;
    }

    QByteArray pixels;
    if (format == PictureFormat::Bmp8Rle) {
        // BMP stores rows bottom-up, and a positive height in the header says so.
        for (int y = h - 1; y >= 0; --y)
            encodeRle8Row(pixels, image.constScanLine(y), w);
        // Turns the final (0,0) into (0,1), the end-of-bitmap code.
        pixels[pixels.size() - 1] = '\1'; // the last end of line becomes end of bitmap
    } else {
        const QImage rgb = bits == 24 ? image.convertToFormat(QImage::Format_RGB32) : image;
        for (int y = h - 1; y >= 0; --y) {
            const qsizetype start = pixels.size();
            const uchar* line = rgb.constScanLine(y);
            if (bits == 24) {
                for (int x = 0; x < w; ++x) {
                    const QRgb c = reinterpret_cast<const QRgb*>(line)[x];
                    pixels.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c)));
                }
            } else {
                pixels.append(reinterpret_cast<const char*>(line), (w * bits + 7) / 8);
                // For example, a 1-bit row 10 pixels wide uses 2 bits of its second byte: spare is
                // 6, and the mask 0xC0 clears the low six.
                if (const int spare = (8 - w * bits % 8) % 8) // unused bits of the row: zero, for a reproducible file
                    pixels[pixels.size() - 1] = char(uchar(pixels.back()) & uchar(0xff << spare));
            }
            padToWord(pixels, start);
        }
    }

    // 14-byte file header, 40-byte info header, and 4 bytes for each palette entry.
    const quint32 offset = 14 + 40 + 4 * colours;
    QByteArray out;
    out.reserve(offset + pixels.size());
    out.append("BM");
    put32(out, offset + quint32(pixels.size()));
    put32(out, 0);
    put32(out, offset);
    put32(out, 40);
    put32(out, quint32(w));
    put32(out, quint32(h));
    put16(out, 1);
    put16(out, quint16(bits));
    // Compression 1 is RLE8; 0 is uncompressed.
    put32(out, format == PictureFormat::Bmp8Rle ? 1 : 0);
    put32(out, quint32(pixels.size()));
    put32(out, 3780); // 96 dpi in pixels per metre
    put32(out, 3780);
    put32(out, quint32(colours));
    put32(out, 0);
    for (int i = 0; i < colours; ++i) {
        // Entries the image's colour table lacks are padded with black, so the table always has
        // exactly the declared count.
        const QRgb c = i < image.colorCount() ? image.color(i) : qRgb(0, 0, 0);
        out.append(char(qBlue(c))).append(char(qGreen(c))).append(char(qRed(c))).append('\0');
    }
    out.append(pixels);
    return out;
}

} // namespace sc
