#include "model/label_layout.h"

#include "model/shown_pictures.h"
#include "model/window_metrics.h"

#include <cmath>
#include <utility>
#include <vector>

#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QScreen>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPen>
#include <QRawFont>
#include <QTextBoundaryFinder>
#include <QTextOption>

namespace sc {

QString normaliseBreaks(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'\r') {
            if (i + 1 < caption.size() && caption[i + 1] == u'\n')
                ++i;
            out += QChar(QChar::LineSeparator);
        } else if (c == u'\n') {
            out += QChar(QChar::LineSeparator);
        } else {
            out += c;
        }
    }
    return out;
}

QString unmarkedCaption(const QString& caption)
{
    QString text = normaliseBreaks(caption);
    text.removeIf([](QChar c) { return c.category() == QChar::Other_PrivateUse; });
    return text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
}

QString spokenCaption(const QString& caption)
{
    QString spoken = caption;
    for (QChar& c : spoken)
        if (c.category() == QChar::Other_PrivateUse)
            c = QLatin1Char(' ');
    return spoken.simplified();
}

LineGrid lineGrid(const QFont& font)
{
    // The stored layouts were made with faces whose line is exactly 1 em, baseline at 0.86 em.
    // The stand-in faces have taller lines (up to 1.26 em): set the text on the original grid,
    // or the last line of a tightly sized label would fall below its bottom edge.
    // The exact size, not the whole pixels a face is picked at: the grid of a zoomed caption is
    // its stored grid scaled, so its lines stay within the box that scaled with it. (At the stored
    // sizes, all whole pixels at 96 dpi, the two agree.)
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * (screen ? screen->logicalDotsPerInchY() : 96) / 72;
    return {std::round(em * 0.86), em};
}

namespace {

constexpr QChar wordJoiner(0x2060);
constexpr QChar lineSeparator(QChar::LineSeparator);

bool isLatin(QChar c)
{
    return c.unicode() < 0x80 && !c.isSpace();
}

// A Latin word is broken only at spaces: Qt would also break after "-", "+" or "/" inside
// "S-RDY+", which the stored layouts never do. A zero-width joiner keeps such words whole.
QString joinLatinWords(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (i + 1 < text.size() && isLatin(text[i]) && isLatin(text[i + 1]) && !text[i].isLetterOrNumber())
            out += wordJoiner;
    }
    return out;
}

// The private-use marks of the stored captions have a real-looking character in one installed
// face and a box in the others. They are shown as blank space of one em, an ideographic space,
// so that a page looks the same whatever fonts the machine has.
QString blankPrivateUse(QString text)
{
    for (QChar& c : text)
        if (c.category() == QChar::Other_PrivateUse)
            c = QChar(0x3000);
    return text;
}

bool isSign(QChar c)
{
    return c == u'+' || c == u'-' || c == u'＋' || c == u'－' || c == u'±' || c == u'−';
}

// A space that hangs past the line's end when the line breaks after it.
bool hangs(QChar c)
{
    return c.isSpace() && c != QChar::Nbsp;
}

struct BreakPoint {
    qsizetype at;
    bool lastResort; // between a sign and its digits: "＋" / "10000" reads as two values
};

// Where a line of the paragraph may end, in order; the paragraph's end is the last one.
std::vector<BreakPoint> breakPoints(const QString& paragraph)
{
    std::vector<BreakPoint> points;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, paragraph);
    for (qsizetype at = 1; at < paragraph.size(); ++at) {
        // As in Qt's own layout, a line may also end after any run of spaces.
        const bool afterSpaces = hangs(paragraph[at - 1]) && !hangs(paragraph[at]);
        if (afterSpaces || (finder.setPosition(at), finder.isAtBoundary()))
            points.push_back({at, isSign(paragraph[at - 1]) && paragraph[at].isDigit()});
    }
    points.push_back({paragraph.size(), false});
    return points;
}

// The x of every position of the paragraph as shown on one unbroken line.
std::vector<qreal> advances(const QString& shown, const QFont& font)
{
    QTextLayout layout(shown, font);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setLineWidth(1e6);
    layout.endLayout();
    std::vector<qreal> x(size_t(shown.size()) + 1);
    for (qsizetype i = 0; i <= shown.size(); ++i)
        x[size_t(i)] = line.cursorToX(int(i));
    return x;
}

using Range = std::pair<qsizetype, qsizetype>; // [first, last) of the paragraph

// Greedy: each line takes the farthest break point whose text, without the spaces hanging at
// its end, fits the width; a break between a sign and its digits only when no other one fits;
// an unbreakable run wider than the label stands alone and is cut off at the edge.
std::vector<Range> wrapParagraph(const QString& paragraph, const QFont& font, qreal width)
{
    const auto points = breakPoints(paragraph);
    const auto x = advances(blankPrivateUse(paragraph), font);
    const auto fits = [&](qsizetype from, qsizetype to) {
        while (to > from && hangs(paragraph[to - 1]))
            --to;
        return x[size_t(to)] - x[size_t(from)] <= width;
    };
    std::vector<Range> lines;
    qsizetype start = 0;
    size_t next = 0; // the first break point after start
    do {
        qsizetype preferred = -1, lastResort = -1;
        for (size_t i = next; i < points.size() && fits(start, points[i].at); ++i)
            (points[i].lastResort ? lastResort : preferred) = points[i].at;
        const qsizetype end = preferred >= 0 ? preferred : lastResort >= 0 ? lastResort : points[next].at;
        lines.emplace_back(start, end);
        start = end;
        while (next < points.size() && points[next].at <= start)
            ++next;
    } while (start < paragraph.size());
    return lines;
}

// Every line of the caption as a piece of the prepared text (Latin words joined, breaks as U+2028).
std::vector<QString> wrapCaption(const QString& text, const QFont& font, qreal width)
{
    std::vector<QString> lines;
    for (const QString& paragraph : text.split(lineSeparator))
        for (const auto& [first, last] : wrapParagraph(paragraph, font, width))
            lines.push_back(paragraph.mid(first, last - first));
    return lines;
}

QString prepared(const QString& caption)
{
    return joinLatinWords(normaliseBreaks(caption));
}

} // namespace

QStringList captionLines(const QString& caption, const QFont& font, qreal width)
{
    QStringList lines;
    for (QString line : wrapCaption(prepared(caption), font, width))
        lines << line.remove(wordJoiner);
    return lines;
}

namespace {

// How wide each line is at the stored size. It never changes for a caption, so a zoom step lays
// out only the zoomed text; the stored one is laid out once per caption and font. The lines are
// set unwrapped, so their widths do not depend on the box.
QList<qreal> storedLineWidths(const QStringList& lines, const QFont& storedFont, qreal storedWidth)
{
    thread_local QHash<QString, QList<qreal>> known;
    const QString key = storedFont.key() + QChar(0x1f) + lines.join(QChar(0x1e));
    auto found = known.constFind(key);
    if (found != known.constEnd())
        return *found;
    const auto stored = layoutLines(lines, storedFont, storedWidth);
    QList<qreal> widths;
    for (int i = 0; i < stored->lineCount(); ++i)
        widths << stored->lineAt(i).naturalTextWidth();
    return *known.insert(key, widths);
}

} // namespace

std::unique_ptr<QTextLayout> layoutLines(const QStringList& lines, const QFont& font, qreal width, double zoom)
{
    const bool zoomed = zoom != 1.0;
    // The lines are chosen by the caller; Qt only sets them, one per separator.
    QString shown;
    for (const QString& line : lines)
        shown += blankPrivateUse(joinLatinWords(line)) + lineSeparator;
    shown.chop(1);
    auto layout = std::make_unique<QTextLayout>(shown, font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::NoWrap);
    option.setUseDesignMetrics(zoomed);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    const LineGrid grid = lineGrid(font);
    const auto setLines = [&] {
        layout->beginLayout();
        qreal baseline = grid.baseline;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, baseline - line.ascent()));
            baseline += grid.step;
        }
        layout->endLayout();
    };
    setLines();
    if (!zoomed)
        return layout;
    // How wide each line is at the stored size: one that passed its box there may pass it as much.
    QFont storedFont = font;
    if (font.pixelSize() > 0)
        storedFont.setPixelSize(std::max(1, int(std::lround(font.pixelSize() / zoom))));
    else
        storedFont.setPointSizeF(font.pointSizeF() / zoom);
    const QList<qreal> stored = storedLineWidths(lines, storedFont, width / zoom);
    // A face is picked at whole pixels: zoomed, a line that fitted its box at the stored size can
    // come out a few pixels wider. Its characters move that much closer together, as if the
    // line had been scaled as a whole.
    QList<QTextLayout::FormatRange> closer;
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        const qreal room = i < stored.size() ? std::max(width, stored[i] * zoom) : width;
        const qreal over = line.naturalTextWidth() - room;
        qsizetype count = line.textLength();
        while (count > 0 && (hangs(shown[line.textStart() + count - 1]) || shown[line.textStart() + count - 1] == lineSeparator))
            --count;
        if (over <= 0 || count == 0)
            continue;
        QTextLayout::FormatRange range;
        range.start = line.textStart();
        range.length = int(count);
        range.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        range.format.setFontLetterSpacing(-(over + 0.5) / qreal(count));
        closer << range;
    }
    if (!closer.isEmpty()) {
        layout->clearLayout();
        layout->setFormats(closer);
        setLines();
    }
    return layout;
}

std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font, qreal width)
{
    return layoutLines(captionLines(caption, font, width), font, width);
}

QStringList linesOf(const QTextLayout& layout, const QStringList& chosen)
{
    QStringList lines;
    const QString text = layout.text();
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        QString piece = text.mid(line.textStart(), line.textLength());
        piece.remove(wordJoiner);
        piece.remove(lineSeparator);
        // A blanked mark reads as the mark it stands for.
        if (i < chosen.size() && chosen[i].size() == piece.size())
            for (qsizetype j = 0; j < piece.size(); ++j)
                if (chosen[i][j].category() == QChar::Other_PrivateUse && piece[j] == QChar(0x3000))
                    piece[j] = chosen[i][j];
        lines << piece;
    }
    return lines;
}

QStringList labelLines(const Control& label, int dpi)
{
    const WindowMetrics stored(dpi);
    const QRect box = stored.rect(label.left, label.top, label.width, label.height);
    return captionLines(QString::fromStdString(label.caption), stored.font(label.font.value_or(Font{})), box.width());
}

namespace {

// Whether the font library draws this face's bold by emboldening its regular outlines.
bool emboldenedByLibrary(const QRawFont& font, const QFont& asked)
{
    if (asked.weight() < QFont::DemiBold)
        return false;
    const QString family = font.familyName();
    for (const QString& style : QFontDatabase::styles(family))
        if (QFontDatabase::weight(family, style) >= QFont::DemiBold)
            return false;
    return true;
}

} // namespace

namespace {

// Glyphs are cached, emboldened, up to this size in device pixels; larger ones are filled
// outlines, without the emboldening (as Qt's raster engine decides).
constexpr qreal largestCachedGlyph = 64;

// Device pixels per pixel of the painter: a widget rendered into an image at a scale paints at
// the image's.
qreal deviceScale(const QPainter& painter)
{
    return std::sqrt(std::abs(painter.combinedTransform().determinant())) * devicePixelRatioOf(painter);
}

bool drawnAsOutlines(const QGlyphRun& run, qreal scale)
{
    return run.rawFont().pixelSize() * scale >= largestCachedGlyph;
}

// Each glyph's outline on its own: the rasterizer splits a large path into bands of rows that
// fall differently wherever it stands.
std::vector<QPainterPath> outlinesOf(const QGlyphRun& run, QPointF origin)
{
    const QRawFont raw = run.rawFont();
    const auto glyphs = run.glyphIndexes();
    const auto positions = run.positions();
    std::vector<QPainterPath> outlines;
    for (qsizetype g = 0; g < glyphs.size(); ++g) {
        QPainterPath outline = raw.pathForGlyph(glyphs[g]).translated(positions[g] + origin);
        outline.setFillRule(Qt::WindingFill);
        outlines.push_back(std::move(outline));
    }
    return outlines;
}

// Fills an outline with its points set on a 1/1024 pixel grid: mapped to the device they come
// out exact wherever the caption stands, so the same caption drawn elsewhere on the page (or
// scrolled, or kept as pixels) is the same to the last bit. The toolkit's own fill of large
// glyphs rounds the scaled outline anew at every position, a shade apart here and there.
void fillOnGrid(QPainter& painter, QPainterPath path)
{
    for (int e = 0; e < path.elementCount(); ++e) {
        const QPainterPath::Element point = path.elementAt(e);
        path.setElementPositionAt(e, std::round(point.x * 1024) / 1024, std::round(point.y * 1024) / 1024);
    }
    painter.fillPath(path, painter.pen().color());
}

} // namespace

void drawCaption(QPainter& painter, const QTextLayout& layout, QPointF origin)
{
    const qreal scale = deviceScale(painter);
    bool large = false;
    for (int i = 0; i < layout.lineCount() && !large; ++i)
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns())
            large = large || drawnAsOutlines(run, scale);
    if (!large) {
        layout.draw(&painter, origin);
        return;
    }
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, painter.testRenderHint(QPainter::TextAntialiasing));
    for (int i = 0; i < layout.lineCount(); ++i)
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
            if (drawnAsOutlines(run, scale))
                for (const QPainterPath& glyph : outlinesOf(run, origin))
                    fillOnGrid(painter, glyph);
            else
                painter.drawGlyphRun(origin, run);
        }
    painter.restore();
    emboldenLargeGlyphs(painter, layout, origin);
}

void emboldenLargeGlyphs(QPainter& painter, const QTextLayout& layout, QPointF origin)
{
    const qreal scale = deviceScale(painter);
    const QFont font = layout.font();
    if (font.weight() < QFont::DemiBold)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < layout.lineCount(); ++i) {
        for (const QGlyphRun& run : layout.lineAt(i).glyphRuns()) {
            if (!drawnAsOutlines(run, scale) || !emboldenedByLibrary(run.rawFont(), font))
                continue;
            // The library widens each outline by 1/24 em in all (FT_GlyphSlot_Embolden).
            QPainterPathStroker stroker;
            stroker.setWidth(run.rawFont().pixelSize() / 24.0);
            stroker.setJoinStyle(Qt::MiterJoin);
            for (const QPainterPath& glyph : outlinesOf(run, origin))
                fillOnGrid(painter, stroker.createStroke(glyph));
        }
    }
    painter.restore();
}

bool isCutOff(const QTextLayout& layout, QPointF origin, QSizeF box)
{
    // The stand-in faces draw up to 1/8 em taller than the faces the labels were sized for, so
    // their edges clip a sliver of many a character that still reads whole: that is no cut.
    const LineGrid grid = lineGrid(layout.font());
    const qreal slack = grid.step / 8;
    const QRectF visible = QRectF(QPointF(0, 0), box).adjusted(-slack, -slack, slack, slack);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal baseline = line.y() + line.ascent();
        const QRectF cell(line.x(), baseline - grid.baseline, line.naturalTextWidth(), grid.step);
        if (visible.contains(cell.translated(origin)))
            continue;
        // Measure the outlines of the characters themselves: blank marks and spaces past the
        // edges, and a line box taller than its characters, do not count.
        for (const QGlyphRun& run : line.glyphRuns()) {
            const QRawFont font = run.rawFont();
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (qsizetype g = 0; g < glyphs.size(); ++g) {
                const QPainterPath outline = font.pathForGlyph(glyphs[g]);
                if (!outline.isEmpty() && !visible.contains(outline.boundingRect().translated(positions[g] + origin)))
                    return true;
            }
        }
    }
    return false;
}

} // namespace sc
