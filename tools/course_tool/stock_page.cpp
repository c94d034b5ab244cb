#include "tools/course_tool/stock_page.h"

#include "model/appearance.h"
#include "model/control_kinds.h"
#include "model/label_layout.h"

#include <QFontInfo>
#include <QPalette>

namespace sc {
namespace {

// The face the course would get: the first stored or fallback family that is installed.
QFont stockFont(const Font& f)
{
    QFont font(QFontInfo(resolveFont(f)).family());
    font.setPointSizeF(f.points);
    font.setBold(f.bold());
    return font;
}

StockWidget stockControl(const Control& c, const ControlKindRow& row, const QPalette& palette, int dpi);

// Children back to front (Qt stacks later siblings on top), leaving out what shows nothing.
void addStockControls(const std::vector<Control>& controls, const QPalette& palette, int dpi, StockWidget& into)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it)
        if (const ControlKindRow& row = controlKind(it->kind); row.stock.className)
            into.children.push_back(stockControl(*it, row, palette, dpi));
}

// What every control has, then what its kind adds.
StockWidget stockControl(const Control& c, const ControlKindRow& row, const QPalette& palette, int dpi)
{
    StockWidget w;
    w.className = QString::fromLatin1(row.stock.className);
    w.name = QString::fromStdString(c.fullName().text());
    w.geometry = twipsRect(c.left, c.top, c.width, c.height, dpi);
    w.visible = c.visible;
    // Line breaks as the course reads them (CR LF, CR, LF); XML would turn a bare CR into LF anyway.
    w.text = normaliseBreaks(QString::fromStdString(c.caption)).replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    if (c.font)
        w.font = stockFont(*c.font);
    if (row.has(property::backColor))
        w.background = resolveColour(effectiveBackColor(c), palette);
    if (row.has(property::foreColor))
        w.foreground = resolveColour(effectiveForeColor(c), palette);
    if (row.stock.fill)
        row.stock.fill(c, WindowMetrics(dpi), w);
    addStockControls(c.children, palette, dpi, w);
    return w;
}

} // namespace

StockWidget stockWindow(const WindowDescription& d, const QPalette& palette, int dpi)
{
    StockWidget w;
    w.className = QStringLiteral("QWidget");
    w.name = QString::fromStdString(d.name);
    w.geometry = QRect(0, 0, twipsToPx(d.clientWidth, dpi), twipsToPx(d.clientHeight, dpi));
    w.text = QString::fromStdString(d.caption);
    w.background = resolveColour(d.effectiveBackColor(), palette);
    addStockControls(d.controls, palette, dpi, w);
    return w;
}

} // namespace sc
