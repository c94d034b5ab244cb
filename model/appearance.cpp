/*
 * Turns the description's colours and fonts into Qt's, and keeps a page's zoom on its client
 * widget. A colour is either a literal value made opaque or a system colour read from the
 * palette's Active group. A font gets the stored face with fallbacks, its size times the zoom, and
 * bold as its only kept style. zoomOf walks up the parents to the nearest widget that setZoomOf
 * marked.
 */
#include "model/appearance.h"

#include <QWidget>

#include <cmath>

namespace sc {

QColor resolveColour(Colour c, const QPalette& palette)
{
    // A literal colour gets its alpha byte forced to 0xff, so the stored value is always opaque:
    // 0x00ff00 becomes 0xff00ff00.
    if (!c.system)
        return QColor::fromRgb(QRgb(0xff000000u | c.value));
    switch (SystemColour(c.value)) {
    case SystemColour::WindowText:
        return palette.color(QPalette::Active, QPalette::WindowText);
    case SystemColour::ActiveBorder: // a classic scheme paints it in the button-face grey
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ApplicationWorkspace:
        return palette.color(QPalette::Active, QPalette::Dark);
    case SystemColour::ButtonFace:
        return palette.color(QPalette::Active, QPalette::Button);
    case SystemColour::ButtonText:
        return palette.color(QPalette::Active, QPalette::ButtonText);
    }
    // A system colour not named above falls back to the palette's Window colour.
    return palette.color(QPalette::Active, QPalette::Window);
}

QStringList fontFamilies(const char* face)
{
    const QString name = QString::fromUtf8(face);
    // fontconfig alone would map the Chinese face names to a Latin face; these keep CJK at
    // 1 em and Latin at 1/2 em, as the stored layouts assume.
    if (name == u"宋体")
        return {name, QStringLiteral("SimSun"), QStringLiteral("AR PL UMing CN"), QStringLiteral("AR PL UMing")};
    if (name == u"黑体")
        return {name, QStringLiteral("SimHei"), QStringLiteral("WenQuanYi Zen Hei Mono"), QStringLiteral("WenQuanYi Zen Hei")};
    // Any other face is tried alone, as stored.
    return {name};
}

QFont resolveFont(const Font& f, double zoom)
{
    QFont font;
    font.setFamilies(fontFamilies(f.face));
    // For example, a stored 8-point font at zoom 1.5 is set at 12 points.
    font.setPointSizeF(f.points * zoom);
    font.setWeight(f.bold() ? QFont::Bold : QFont::Normal);
    // Italic, underline and strike-out are cleared whatever the stored font holds.
    font.setItalic(false);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

namespace {
const char* const zoomProperty = "sc-zoom";
}

double zoomOf(const QWidget* control)
{
    // The control itself is checked first, then each parent in turn. With no marked widget on the
    // chain the result is 1.0.
    for (const QWidget* w = control; w; w = w->parentWidget()) {
        const QVariant z = w->property(zoomProperty);
        if (z.isValid())
            return z.toDouble();
    }
    return 1.0;
}

void setZoomOf(QWidget* client, double zoom)
{
    client->setProperty(zoomProperty, zoom);
}

} // namespace sc
