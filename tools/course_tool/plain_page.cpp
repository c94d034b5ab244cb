/*
 * Turns a stored window description into a tree of PlainWidget records, each naming a Qt widget
 * class, a pixel rectangle, text, colours and pictures. plainWindow fills the top-level QWidget
 * from the client size and caption. plainControl then recurses through each control and its
 * children, choosing the Qt class from the control's kind. Both walk the stored lists backwards
 * and drop timers, so every children list runs from the last stored control to the first. Colours
 * are resolved against the palette passed in, and twips are converted at the given dpi.
 */
#include "tools/course_tool/plain_page.h"

#include "model/appearance.h"
#include "model/control_kinds.h"
#include "model/label_layout.h"
#include "model/picture_format.h"

#include <QFile>
#include <QFontInfo>
#include <QPalette>

namespace sc {
namespace {

// The face the course would get: the first stored or fallback family that is installed.
QFont plainFont(const Font& f)
{
    // The family is read back from QFontInfo, so it is the one Qt actually matched rather than the
    // name requested; size and weight are then set on the new font.
    QFont font(QFontInfo(resolveFont(f)).family());
    font.setPointSizeF(f.points);
    font.setBold(f.bold());
    return font;
}

// Only the first 64 bytes of the file go to readPictureInfo. A file that cannot be opened, or a
// header it does not accept, gives an invalid QSize().
QSize pictureSize(const std::string& resource)
{
    QFile file(QString::fromStdString(resource));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const PictureInfo info = readPictureInfo(file.read(64));
    return info.valid ? QSize(info.width, info.height) : QSize();
}

PlainWidget plainControl(const Control& c, const QPalette& palette, int dpi)
{
    PlainWidget w;
    w.name = QString::fromStdString(c.fullName().text());
    w.geometry = twipsRect(c.left, c.top, c.width, c.height, dpi);
    w.visible = c.visible;
    // Line breaks as the course reads them (CR LF, CR, LF); XML would turn a bare CR into LF anyway.
    w.text = normaliseBreaks(QString::fromStdString(c.caption)).replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    if (c.font)
        w.font = plainFont(*c.font);
    const QColor back = resolveColour(effectiveBackColor(c), palette);
    const QColor fore = resolveColour(effectiveForeColor(c), palette);
    switch (c.kind) {
    case ControlKind::Label:
        w.className = QStringLiteral("QLabel");
        w.wordWrap = true;
        w.background = back;
        w.foreground = fore;
        break;
    case ControlKind::Image:
        w.className = QStringLiteral("QLabel");
        w.picture = QString::fromStdString(c.picture);
        w.scaled = c.stretch;
        // An unstretched picture shows at its stored size, so the picture's size replaces the
        // stored box; an unreadable picture leaves an invalid size.
        if (!c.stretch)
            w.geometry.setSize(pictureSize(c.picture));
        break;
    case ControlKind::Line:
        w.className = QStringLiteral("QFrame");
        // Lines take their rectangle from the kind's own placement rule, replacing the twips
        // rectangle set above.
        w.geometry = controlKind(c.kind).place(WindowMetrics(dpi), c, nullptr);
        w.background = resolveColour(sys(8), palette);
        break;
    case ControlKind::CommandButton:
        w.className = QStringLiteral("QPushButton");
        w.picture = QString::fromStdString(c.picture);
        // The button's icon size comes from the picture header, and is invalid when there is no
        // readable picture.
        w.iconSize = pictureSize(c.picture);
        w.background = back;
        break;
    case ControlKind::CheckBox:
    case ControlKind::OptionButton:
        w.className = c.kind == ControlKind::CheckBox ? QStringLiteral("QCheckBox") : QStringLiteral("QRadioButton");
        w.background = back;
        w.foreground = fore;
        break;
    case ControlKind::Frame:
        w.className = QStringLiteral("QGroupBox");
        w.background = back;
        w.foreground = fore;
        break;
    case ControlKind::PictureBox:
        w.className = QStringLiteral("QFrame");
        w.background = back;
        break;
    case ControlKind::Timer:
        break; // not a widget
    }
    // The same reversed, timer-free order as plainWindow, applied at every level of nesting.
    for (auto it = c.children.rbegin(); it != c.children.rend(); ++it)
        if (it->kind != ControlKind::Timer)
            w.children.push_back(plainControl(*it, palette, dpi));
    return w;
}

} // namespace

PlainWidget plainWindow(const WindowDescription& d, const QPalette& palette, int dpi)
{
    PlainWidget w;
    w.className = QStringLiteral("QWidget");
    w.name = QString::fromStdString(d.name);
    // The window is placed at the origin with only its client area; the caption goes into text,
    // not geometry.
    w.geometry = QRect(0, 0, twipsToPx(d.clientWidth, dpi), twipsToPx(d.clientHeight, dpi));
    w.text = QString::fromStdString(d.caption);
    w.background = resolveColour(d.effectiveBackColor(), palette);
    // Qt stacks later siblings on top: create from the last stored control to the first.
    for (auto it = d.controls.rbegin(); it != d.controls.rend(); ++it)
        if (it->kind != ControlKind::Timer)
            w.children.push_back(plainControl(*it, palette, dpi));
    return w;
}

} // namespace sc
