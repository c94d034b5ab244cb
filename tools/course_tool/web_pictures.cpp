/*
 * Encodes pictures as small PNG files, either without loss or through a libimagequant palette, and
 * then re-packs them. Both public encoders first build a PNG with Qt's own writer at its strongest
 * setting. They then pass it to deflatedAgain, which takes the PNG's chunks apart, inflates the
 * joined IDAT data with libdeflate and deflates it again at level 12. The result is kept only when
 * it is smaller. Any step that fails, on input it cannot parse or a library call that errs,
 * returns the earlier bytes, so a caller always gets a PNG.
 */
#include "tools/course_tool/web_pictures.h"

#include <QBuffer>
#include <QList>
#include <QSet>

#include <libdeflate.h>
#include <libimagequant.h>
#include <zlib.h>

#include <memory>
#include <vector>

namespace sc {

namespace {

// Lets std::unique_ptr release a C library object through that library's own free function,
// skipping null pointers.
template <typename T, void (*destroy)(T*)>
struct Deleter {
    void operator()(T* p) const
    {
        if (p)
            destroy(p);
    }
};
template <typename T, void (*destroy)(T*)>
using Owned = std::unique_ptr<T, Deleter<T, destroy>>;

// Reads a PNG's four-byte big-endian unsigned integer, as chunk lengths and IHDR fields are
// stored.
quint32 bigEndian(const char* p)
{
    const auto* u = reinterpret_cast<const unsigned char*>(p);
    return quint32(u[0]) << 24 | quint32(u[1]) << 16 | quint32(u[2]) << 8 | quint32(u[3]);
}

// Writes one PNG chunk: the length of the data alone, then the type, then the data, then a CRC.
void appendChunk(QByteArray* png, const char* type, const QByteArray& data)
{
    const auto length = quint32(data.size());
    for (int shift = 24; shift >= 0; shift -= 8)
        *png += char(length >> shift & 0xff);
    QByteArray typed = QByteArray(type, 4) + data;
    *png += typed;
    // The PNG CRC covers the type and the data but not the length, so it is computed over the
    // joined bytes.
    const auto crc = quint32(crc32(0, reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size())));
    for (int shift = 24; shift >= 0; shift -= 8)
        *png += char(crc >> shift & 0xff);
}

// zlib's strongest; deflatedAgain packs the one kept tighter still.
QByteArray zlibPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0); // quality 0: the strongest compression
    return bytes;
}

} // namespace

// Works in three steps: parse the chunks, inflate the image data to exactly the size the header
// implies, then deflate it again and rebuild the file.
QByteArray deflatedAgain(const QByteArray& png)
{
    static const QByteArray signature("\x89PNG\r\n\x1a\n", 8);
    if (!png.startsWith(signature))
        return png;
    // The chunks as they are, the image data joined into one.
    struct Chunk {
        QByteArray type;
        QByteArray data;
    };
    QList<Chunk> chunks;
    QByteArray compressed;
    qsizetype imageData = -1;
    // Each chunk needs at least 12 bytes (length, type and CRC), so a shorter tail ends the parse
    // as malformed.
    for (qsizetype at = signature.size(); at < png.size();) {
        if (png.size() - at < 12)
            return png;
        const qsizetype length = bigEndian(png.constData() + at);
        // A length that would run past the end of the buffer is rejected before any bytes are
        // copied. Stored CRCs are not checked, and appendChunk writes fresh ones.
        if (length > png.size() - at - 12)
            return png;
        Chunk chunk{png.mid(at + 4, 4), png.mid(at + 8, length)};
        at += 12 + length;
        // Every IDAT chunk is merged into one slot that stands where the first IDAT stood, so the
        // stream can be inflated as a whole.
        if (chunk.type == "IDAT") {
            if (imageData < 0) {
                imageData = chunks.size();
                chunks << Chunk{chunk.type, {}};
            } else if (imageData != chunks.size() - 1) {
                return png; // image data split by another chunk: not a PNG
            }
            compressed += chunk.data;
            continue;
        }
        chunks << chunk;
    }
    // IHDR must come first and hold exactly 13 bytes for the width, height and format fields below
    // to be read.
    if (imageData < 0 || chunks.isEmpty() || chunks.first().type != "IHDR" || chunks.first().data.size() != 13)
        return png;
    // The filtered rows' size, from the header; interlaced images are left as they are.
    const QByteArray& header = chunks.first().data;
    const quint64 width = bigEndian(header.constData());
    const quint64 height = bigEndian(header.constData() + 4);
    const int depth = header.at(8);
    // Maps the PNG colour type to its samples per pixel: gray 1, RGB 3, palette 1, gray with alpha
    // 2, RGBA 4. Types 1, 5 and any value above 6 give 0.
    const int channels = QList<int>{1, 0, 3, 1, 2, 0, 4}.value(header.at(9));
    // Byte 12 is the interlace method. Images of more than 2^28 pixels are left alone, which keeps
    // the buffer size bounded.
    if (channels == 0 || header.at(12) != 0 || width == 0 || height == 0 || width * height > (quint64(1) << 28))
        return png;
    // Each row is one filter byte plus its bits rounded up to whole bytes. For example, 100 wide
    // RGBA at depth 8 gives 1 + 3200/8 = 401 bytes, and 50 rows give 20050.
    const quint64 rows = height * (1 + (width * quint64(channels) * quint64(depth) + 7) / 8);
    QByteArray filtered(qsizetype(rows), Qt::Uninitialized);
    Owned<libdeflate_decompressor, libdeflate_free_decompressor> inflater(libdeflate_alloc_decompressor());
    // With no actual-size output, libdeflate succeeds only if the data fills the buffer exactly,
    // so a stream whose size disagrees with the header is refused.
    if (!inflater
        || libdeflate_zlib_decompress(inflater.get(), compressed.constData(), size_t(compressed.size()), filtered.data(),
                                      size_t(filtered.size()), nullptr)
               != LIBDEFLATE_SUCCESS)
        return png;
    // libdeflate's strongest level finds about a tenth more than zlib's, in a few seconds a site.
    Owned<libdeflate_compressor, libdeflate_free_compressor> deflater(libdeflate_alloc_compressor(12));
    if (!deflater)
        return png;
    QByteArray again(qsizetype(libdeflate_zlib_compress_bound(deflater.get(), size_t(filtered.size()))), Qt::Uninitialized);
    const size_t size = libdeflate_zlib_compress(deflater.get(), filtered.constData(), size_t(filtered.size()), again.data(), size_t(again.size()));
    // Zero means the bound was too small. A result that is no smaller than the stored data is
    // dropped.
    if (size == 0 || qsizetype(size) >= compressed.size())
        return png;
    again.truncate(qsizetype(size));
    chunks[imageData].data = again;
    // Rebuilds the file with the same chunks in the same order, with only the IDAT data replaced
    // by a single chunk.
    QByteArray out = signature;
    for (const Chunk& chunk : chunks)
        appendChunk(&out, chunk.type.constData(), chunk.data);
    return out;
}

namespace {

// Without losing a pixel, as zlib packs it.
QByteArray zlibLosslessPng(const QImage& picture)
{
    // ARGB32 lets each pixel be read as one QRgb, alpha included.
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            opaque = opaque && qAlpha(line[x]) == 255;
            // Stops collecting once 257 distinct colours are seen, which is enough to know a
            // palette cannot hold them and keeps the set small.
            if (seen.size() <= 256 && !seen.contains(line[x])) {
                seen.insert(line[x]);
                colours << line[x];
            }
        }
    }
    // The colour list is the exact palette, so the conversion maps every pixel to its own entry
    // and nothing is dithered away.
    if (colours.size() <= 256)
        return zlibPng(image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither));
    // Drops the alpha channel only when every pixel was fully opaque.
    return zlibPng(opaque ? image.convertToFormat(QImage::Format_RGB888) : image);
}

} // namespace

QByteArray losslessPng(const QImage& picture)
{
    return deflatedAgain(zlibLosslessPng(picture));
}

QByteArray palettePng(const QImage& picture, PaletteQuality quality)
{
    // libimagequant reads four bytes per pixel in R, G, B, A order, which Format_RGBA8888 stores
    // whatever the platform's byte order.
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    Owned<liq_attr, liq_attr_destroy> attr(liq_attr_create());
    if (!attr || liq_set_quality(attr.get(), quality.minimum, quality.target) != LIQ_OK)
        return losslessPng(picture);
    // Gamma 0 leaves libimagequant to its default. The bitmap is borrowed, so rgba must outlive
    // image.
    Owned<liq_image, liq_image_destroy> image(liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
    liq_result* quantized = nullptr;
    // A quality below the minimum makes quantizing fail, and the picture then falls back to the
    // lossless form.
    if (!image || liq_image_quantize(image.get(), attr.get(), &quantized) != LIQ_OK)
        return losslessPng(picture);
    // Ownership is taken only after quantizing succeeds, when quantized holds a result.
    Owned<liq_result, liq_result_destroy> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);
    QImage indexed(rgba.size(), QImage::Format_Indexed8);
    // libimagequant writes through one pointer per row, so QImage's padded scanlines are addressed
    // directly.
    std::vector<unsigned char*> rows(size_t(indexed.height()));
    for (int y = 0; y < indexed.height(); ++y)
        rows[size_t(y)] = indexed.scanLine(y);
    if (liq_write_remapped_image_rows(result.get(), image.get(), rows.data()) != LIQ_OK)
        return losslessPng(picture);
    const liq_palette* palette = liq_get_palette(result.get());
    QList<QRgb> table;
    for (unsigned i = 0; i < palette->count; ++i)
        table << qRgba(palette->entries[i].r, palette->entries[i].g, palette->entries[i].b, palette->entries[i].a);
    indexed.setColorTable(table);
    // Both forms are built, and the smaller one is kept, since a palette does not always pack
    // smaller than a lossless file.
    const QByteArray reduced = zlibPng(indexed);
    const QByteArray whole = zlibLosslessPng(picture);
    return deflatedAgain(reduced.size() < whole.size() ? reduced : whole);
}

} // namespace sc
