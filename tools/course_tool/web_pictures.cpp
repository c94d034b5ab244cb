#include "tools/course_tool/web_pictures.h"

#include <QBuffer>
#include <QList>
#include <QSet>

#include <libimagequant.h>

#include <memory>
#include <vector>

namespace sc {

namespace {

QByteArray strongestPng(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0); // quality 0: the strongest compression
    return bytes;
}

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

} // namespace

QByteArray losslessPng(const QImage& picture)
{
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    bool opaque = true;
    QList<QRgb> colours;
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            opaque = opaque && qAlpha(line[x]) == 255;
            if (seen.size() <= 256 && !seen.contains(line[x])) {
                seen.insert(line[x]);
                colours << line[x];
            }
        }
    }
    if (colours.size() <= 256)
        return strongestPng(image.convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither | Qt::AvoidDither));
    return strongestPng(opaque ? image.convertToFormat(QImage::Format_RGB888) : image);
}

QByteArray palettePng(const QImage& picture, PaletteQuality quality)
{
    QImage rgba = picture.convertToFormat(QImage::Format_RGBA8888);
    Owned<liq_attr, liq_attr_destroy> attr(liq_attr_create());
    if (!attr || liq_set_quality(attr.get(), quality.minimum, quality.target) != LIQ_OK)
        return losslessPng(picture);
    Owned<liq_image, liq_image_destroy> image(liq_image_create_rgba(attr.get(), rgba.constBits(), rgba.width(), rgba.height(), 0));
    liq_result* quantized = nullptr;
    if (!image || liq_image_quantize(image.get(), attr.get(), &quantized) != LIQ_OK)
        return losslessPng(picture);
    Owned<liq_result, liq_result_destroy> result(quantized);
    liq_set_dithering_level(result.get(), 1.0f);
    QImage indexed(rgba.size(), QImage::Format_Indexed8);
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
    const QByteArray reduced = strongestPng(indexed);
    const QByteArray whole = losslessPng(picture);
    return reduced.size() < whole.size() ? reduced : whole;
}

} // namespace sc
