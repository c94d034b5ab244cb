/*
 * Builds the fonts the drawings use: a Chinese face and a Latin face at a given pixel size and
 * weight, plus unhinted 64-pixel versions for text taken as outlines and scaled afterwards.
 */
#include "artwork/kit/fonts.h"

namespace sc::kit {

QFont heiFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("WenQuanYi Zen Hei"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont latinFont(int pixelSize, bool bold)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

namespace {
constexpr int outlineSize = 64;
}

QFont latinOutlineFont(bool bold, bool oblique)
{
    QFont f = latinFont(outlineSize, bold);
    f.setStyle(oblique ? QFont::StyleOblique : QFont::StyleNormal);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont cjkOutlineFont()
{
    QFont f = heiFont(outlineSize);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

} // namespace sc::kit
