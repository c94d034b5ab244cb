/*
 * Turns window descriptions into JSON. catalogueToJson wraps one windowToJson object per window,
 * each window lists its controls through controlToJson, and containers recurse into their children
 * the same way. A control gets only the properties its kind's row names, with colours as text from
 * colourText and pictures summarised from their file header.
 */
#include "tools/course_tool/dump_json.h"

#include "model/control_kinds.h"
#include "model/picture_format.h"
#include "model/picture_words.h"

#include <QFile>
#include <QJsonArray>

namespace sc {

QString colourText(Colour c)
{
    // A system colour prints its number in decimal. Any other colour is six uppercase hex digits
    // padded with zeros: a value of 255 gives "#0000FF".
    if (c.system)
        return QStringLiteral("system:%1").arg(c.value);
    return QLatin1Char('#') + QStringLiteral("%1").arg(c.value, 6, 16, QLatin1Char('0')).toUpper();
}

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QJsonValue fontJson(const Control& c)
{
    // A control with no font reports the default-constructed Font.
    const Font f = c.font.value_or(Font{});
    return QJsonObject{{"face", QString::fromUtf8(f.face)}, {"size", f.points}, {"bold", f.bold()}};
}

// Format and size as the embedded file's header gives them.
QJsonValue pictureJson(const std::string& resource)
{
    // Returns null for an empty name, a file that cannot be opened, or a header that
    // readPictureInfo does not accept as valid.
    if (resource.empty())
        return QJsonValue::Null;
    QFile file(text(resource));
    if (!file.open(QIODevice::ReadOnly))
        return QJsonValue::Null;
    const PictureInfo info = readPictureInfo(file.readAll());
    if (!info.valid)
        return QJsonValue::Null;
    return QJsonObject{{"format", formatName(info.format)}, {"width", info.width}, {"height", info.height}};
}

QJsonValue tabIndexJson(const Control& c)
{
    return c.tabIndex ? QJsonValue(*c.tabIndex) : QJsonValue(QJsonValue::Null);
}

QJsonArray controlsJson(const std::vector<Control>& controls)
{
    QJsonArray out;
    for (const auto& c : controls)
        out.append(controlToJson(c));
    return out;
}

QJsonArray menuJson(const std::vector<MenuItem>& items)
{
    QJsonArray out;
    // Recurses into children, so the whole menu tree nests under each top-level item.
    for (const auto& m : items)
        out.append(QJsonObject{{"name", text(m.name)},
                               {"caption", text(m.caption)},
                               {"enabled", m.enabled},
                               {"submenu", m.submenu},
                               {"children", menuJson(m.children)}});
    return out;
}

} // namespace

// Exactly the properties the control's kind has, as its row lists them.
QJsonObject controlToJson(const Control& c)
{
    using namespace property;
    const ControlKindRow& row = controlKind(c.kind);
    QJsonObject o{{"kind", QString::fromUtf8(row.kind.name.data(), qsizetype(row.kind.name.size()))},
                  {"name", text(c.name)},
                  {"index", c.index < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(c.index)}};
    if (row.has(place))
        o["left"] = c.left, o["top"] = c.top;
    if (row.has(size))
        o["width"] = c.width, o["height"] = c.height;
    if (row.has(lineEnds))
        o["x1"] = c.x1, o["y1"] = c.y1, o["x2"] = c.x2, o["y2"] = c.y2, o["borderWidth"] = c.borderWidth;
    if (row.has(style))
        o["style"] = int(c.style);
    if (row.has(caption))
        o["caption"] = text(c.caption);
    if (row.has(font))
        o["font"] = fontJson(c);
    if (row.has(backColor))
        o["backColor"] = colourText(effectiveBackColor(c));
    if (row.has(foreColor))
        o["foreColor"] = colourText(effectiveForeColor(c));
    if (row.has(stretch))
        o["stretch"] = c.stretch;
    if (row.has(picture))
        o["picture"] = pictureJson(c.picture);
    // The picture's words are looked up for every control. They are written only when the kind is
    // described by its picture and the words are not empty.
    if (const PictureWords words = pictureWords(c.picture); row.has(describedByPicture) && !words.empty())
        o["accessibleName"] = words.name, o["accessibleDescription"] = words.description;
    if (row.has(visible))
        o["visible"] = c.visible;
    if (row.has(tabIndex))
        o["tabIndex"] = tabIndexJson(c);
    if (row.has(timing))
        o["interval"] = c.interval, o["enabled"] = c.enabled;
    if (row.has(children))
        o["children"] = controlsJson(c.children);
    return o;
}

QJsonObject windowToJson(const WindowDescription& w)
{
    // Only an MDIForm gets autoShowChildren and the menu tree; every other window is written with
    // kind "Form".
    const bool mdiForm = w.kind == WindowKind::MDIForm;
    QJsonObject o{{"name", text(w.name)},
                  {"kind", mdiForm ? "MDIForm" : "Form"},
                  {"caption", text(w.caption)},
                  {"backColor", colourText(w.effectiveBackColor())},
                  {"clientLeft", w.clientLeft},
                  {"clientTop", w.clientTop},
                  {"clientWidth", w.clientWidth},
                  {"clientHeight", w.clientHeight},
                  {"windowState", int(w.windowState)},
                  {"mdiChild", w.mdiChild},
                  {"controlBox", w.controlBox},
                  {"startUpPosition", int(w.startUpPosition)},
                  {"controls", controlsJson(w.controls)}};
    if (!w.menuItem.empty()) // a page: the menu item that opens it
        o["menuItem"] = text(w.menuItem);
    if (mdiForm) {
        o["autoShowChildren"] = w.autoShowChildren;
        o["menu"] = menuJson(w.menu);
    }
    return o;
}

QJsonObject catalogueToJson(const std::vector<WindowDescription>& windows)
{
    QJsonArray all;
    // The windows keep the order of the input vector.
    for (const auto& w : windows)
        all.append(windowToJson(w));
    return QJsonObject{{"windows", all}};
}

} // namespace sc
