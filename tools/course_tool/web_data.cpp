/*
 * Builds the JSON the web runtime reads by loading each window through Forms, as the desktop does,
 * and reading box, palette and font from the live widgets. A single Writer fills one WebCourse
 * across calls, listing each distinct font once, keeping the largest box each picture is shown in,
 * and appending every caption, description and key text to `text` so the fonts can be cut to those
 * characters. buildWebCourse shows MDIForm1 and then walks the catalogue, loading each non-MDI
 * window and unloading MDI children once they are written. It then adds the page table, the merged
 * key table, the search index and the chrome colours.
 */
#include "tools/course_tool/web_data.h"

#include "tools/course_tool/web_behaviours.h"
#include "tools/course_tool/web_reading_order.h"

#include "model/control_kinds.h"
#include "model/control_widgets.h"
#include "model/forms.h"
#include "model/label_layout.h"
#include "model/picture_source.h"
#include "model/picture_words.h"
#include "shell/course.h"
#include "shell/key_table.h"
#include "shell/menu_font.h"
#include "shell/search_index.h"
#include "servo_version.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QJsonArray>
#include <QStyle>

namespace sc {

namespace {

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QJsonObject box(const QRect& r)
{
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// The face the browser draws with (the two web fonts), its pixel size and the line grid the
// desktop lays captions out on.
QJsonObject fontJson(const Control& c, const QFont& font)
{
    // A control without a stored font is checked against a default Font; only a face equal to 黑体
    // gives "hei", and every other face gives "song".
    const bool hei = std::string_view(c.font.value_or(Font{}).face) == "黑体";
    const LineGrid grid = lineGrid(font);
    return {{"face", hei ? "hei" : "song"},
            {"px", QFontInfo(font).pixelSize()},
            {"bold", font.bold()},
            {"step", grid.step},
            {"baseline", grid.baseline}};
}

// The picture's file name in the site: its path below the assets, folders joined by "-".
QString pictureName(const std::string& resource)
{
    QString name = text(resource);
    // Only a leading ":/assets/" is stripped; other paths keep their whole text.
    name.remove(QRegularExpression(QStringLiteral("^:/assets/")));
    // The extension pattern matches only lowercase letters and digits, so ":/assets/a/b.png"
    // becomes "a/b" here and "a-b" on return, while an uppercase extension would stay.
    name.remove(QRegularExpression(QStringLiteral("\\.[a-z0-9]+$")));
    return name.replace(QLatin1Char('/'), QLatin1Char('-'));
}

// Everything it writes goes into the referenced course, so the course must outlive the Writer;
// fonts, pictures and text build up across every window() and menu() call.
class Writer {
public:
    explicit Writer(WebCourse& course) : m_course(course) {}

    QJsonObject window(const WindowDescription& d, LiveWindow* live, QString* error);
    QJsonArray menu(const std::vector<MenuItem>& items);

private:
    QJsonArray controls(const WindowDescription& d, const std::vector<Control>& list, LiveWindow& live);
    QJsonObject control(const WindowDescription& d, const Control& c, QWidget* w, LiveWindow& live);
    QString picture(const std::string& resource, QSize shownIn);
    void shows(const QString& s) { m_course.text += s; }
    int fontIndex(const QJsonObject& font);

    WebCourse& m_course;
};

// The few fonts the course uses are listed once; controls name theirs by its place in the list.
int Writer::fontIndex(const QJsonObject& font)
{
    QJsonArray& fonts = m_course.fonts;
    // Whole objects are compared, so a font matches only if face, px, bold, step and baseline are
    // all equal; the first font gets 0, a distinct second gets 1, and a repeat of the first gets 0
    // again.
    for (qsizetype i = 0; i < fonts.size(); ++i)
        if (fonts[i].toObject() == font)
            return int(i);
    fonts.append(font);
    return int(fonts.size() - 1);
}

QString Writer::picture(const std::string& resource, QSize shownIn)
{
    // operator[] creates the entry on first use. The name is derived only once, and largestBox
    // grows per dimension: shown at 100x50 and then at 80x70, it ends at 100x70. The first call
    // turns the invalid default QSize into shownIn.
    auto& p = m_course.pictures[resource];
    if (p.name.isEmpty())
        p.name = pictureName(resource);
    p.largestBox = p.largestBox.expandedTo(shownIn);
    return p.name;
}

QJsonObject Writer::control(const WindowDescription& d, const Control& c, QWidget* w, LiveWindow& live)
{
    using namespace property;
    const ControlKindRow& row = controlKind(c.kind);
    QJsonObject o{{"kind", QString::fromUtf8(row.kind.name.data(), qsizetype(row.kind.name.size()))},
                  {"name", text(c.fullName().text())}};
    if (!w) // a timer has no place
        w = live.control(c.name, c.index);
    // Timer kinds return only interval and enabled, before any geometry is read, so they work
    // without a widget.
    if (row.has(timing)) {
        o["interval"] = c.interval;
        o["enabled"] = c.enabled;
        return o;
    }
    // A control with no live widget is written with just its kind and name.
    if (!w)
        return o;
    const QRect geometry = w->geometry();
    o["box"] = box(geometry);
    // Kinds without a visible property are always written as visible.
    o["visible"] = !row.has(visible) || c.visible;
    if (row.has(tabIndex) && c.tabIndex)
        o["tabIndex"] = *c.tabIndex;
    // A kind that takes focus is still unfocusable unless a tab index is stored.
    o["focusable"] = row.takesFocus && c.tabIndex.has_value();
    // Colours come from the live widget's palette, so they are what the desktop resolved rather
    // than the stored values.
    const QPalette palette = w->palette();
    if (row.has(backColor))
        o["back"] = palette.color(QPalette::Window).name();
    if (row.has(foreColor) || row.has(lineEnds))
        o["fore"] = palette.color(QPalette::WindowText).name();
    if (row.has(font))
        o["font"] = fontIndex(fontJson(c, w->font()));
    if (!c.altText.empty())
        o["label"] = text(c.altText);
    // The caption also goes into the course text, so its characters end up in the web fonts.
    if (row.has(caption)) { // what the caption says, for searching and reading; its lines are drawn
        o["caption"] = text(c.caption);
        shows(text(c.caption));
    }

    // Labels ship the lines the widget itself laid out, so the browser breaks them exactly where
    // the desktop does.
    if (auto* label = dynamic_cast<LabelWidget*>(w)) {
        o["lines"] = QJsonArray::fromStringList(label->lines());
    } else if (auto* toggle = dynamic_cast<ToggleWidget*>(w)) {
        // Toggle captions are laid out again in the widget's caption rectangle, and the indicator
        // size comes from the style's metrics for option or check indicators.
        const QRect area = toggle->captionRect();
        const QStringList lines = captionLines(toggle->text(), toggle->font(), area.width());
        const qreal step = lineGrid(toggle->font()).step;
        const auto metric = toggle->isOption() ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth;
        const auto metricH = toggle->isOption() ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight;
        const int gw = toggle->style()->pixelMetric(metric, nullptr, toggle);
        const int gh = toggle->style()->pixelMetric(metricH, nullptr, toggle);
        o["lines"] = QJsonArray::fromStringList(lines);
        o["option"] = toggle->isOption();
        // The glyph sits at x 1, centred vertically: a height of 20 with an indicator of 13 gives
        // y = (20 - 13) / 2 = 3.
        o["glyph"] = box(QRect(1, (geometry.height() - gh) / 2, gw, gh));
        // The block of lines is centred in the caption area: a height of 30 with 2 lines at a step
        // of 12 gives y = (30 - 24) / 2 = 3.
        o["captionBox"] = QJsonObject{{"x", area.x()}, {"y", (area.height() - lines.size() * step) / 2}, {"w", area.width()}};
    } else if (dynamic_cast<FrameWidget*>(w)) {
        const QFontMetrics fm(w->font());
        // The frame's edge is drawn half a font height down, so it runs through the caption; the
        // caption gap is its advance plus 2 pixels.
        o["edge"] = fm.height() / 2;
        o["captionWidth"] = fm.horizontalAdvance(text(c.caption)) + 2;
        o["captionHeight"] = fm.height();
        o["dark"] = palette.color(QPalette::Dark).name();
        o["light"] = palette.color(QPalette::Light).name();
    }
    if (row.has(property::picture) && !c.picture.empty()) {
        const QSize stored = storedPictureSize(c.picture);
        // A stretched picture is recorded at its box size and any other at its stored size, so
        // largestBox decides how big the 2x file is drawn.
        o["picture"] = picture(c.picture, c.stretch ? geometry.size() : stored);
        o["pictureSize"] = QJsonObject{{"w", stored.width()}, {"h", stored.height()}};
        o["stretch"] = c.stretch;
        const PictureWords words = pictureWords(c.picture);
        // A picture without words of its own is named after its page, as on the desktop.
        o["alt"] = words.empty() ? text(d.caption) : words.name;
        if (!words.empty()) {
            o["description"] = words.description;
            shows(words.name + words.description);
        }
    }
    // Containers write their children recursively, through the same live window.
    if (row.has(children))
        o["children"] = controls(d, c.children, live);
    return o;
}

QJsonArray Writer::controls(const WindowDescription& d, const std::vector<Control>& list, LiveWindow& live)
{
    QJsonArray out;
    // Stored order is kept, and each widget is found by name and array index.
    for (const auto& c : list)
        out.append(control(d, c, live.control(c.name, c.index), live));
    return out;
}

QJsonArray Writer::menu(const std::vector<MenuItem>& items)
{
    QJsonArray out;
    // Submenus recurse; every caption, disabled ones included, goes into the course text.
    for (const auto& m : items) {
        QJsonObject item{{"name", text(m.name)}, {"caption", text(m.caption)}, {"enabled", m.enabled}};
        shows(text(m.caption));
        if (m.submenu)
            item["children"] = menu(m.children);
        out.append(item);
    }
    return out;
}

QJsonObject Writer::window(const WindowDescription& d, LiveWindow* live, QString* error)
{
    QJsonObject behaviours;
    // Behaviours are checked first; an empty object tells buildWebCourse the window failed, with
    // *error already set.
    if (!webBehaviours(d, &behaviours, error))
        return {};
    QJsonObject o{{"name", text(d.name)},
                  {"kind", d.kind == WindowKind::MDIForm ? "MDIForm" : "Form"},
                  {"caption", text(d.caption)},
                  {"behaviours", behaviours}};
    shows(text(d.caption));
    if (!d.menuItem.empty())
        o["menuItem"] = text(d.menuItem);
    // Without a live window (the MDI form), only the name, kind, caption, behaviours and menu item
    // are written.
    if (!live)
        return o;
    QWidget* client = live->client();
    o["back"] = resolveColour(d.effectiveBackColor(), client->palette()).name();
    // Stored twips become CSS pixels by integer division by 15: a width of 9000 gives 600.
    const QSize stored(d.clientWidth / 15, d.clientHeight / 15);
    o["client"] = QJsonObject{{"w", stored.width()}, {"h", stored.height()}};
    o["controls"] = controls(d, d.controls, *live);
    // A reading-order error also fails the window; an empty order is simply left out.
    if (QJsonArray order; !webReadingOrder(d, &order, error))
        return {};
    else if (!order.isEmpty())
        o["readingOrder"] = order;
    // What fit shows: the controls as far as they reach, and the client area.
    QSize whole = stored;
    // Only top-level controls are measured here; each one's reach in twips is converted to pixels
    // and can only enlarge the client size.
    for (const auto& c : d.controls) {
        const QSize reach = reachOf(c);
        whole = whole.expandedTo(QSize(twipsToPx(reach.width()), twipsToPx(reach.height())));
    }
    o["whole"] = QJsonObject{{"w", whole.width()}, {"h", whole.height()}};
    // Each control named Image2 is recorded at Imgmain's display size, so its picture files are
    // made large enough to be shown in that box; nothing is recorded if Imgmain has no widget.
    if (d.name == "show1") {
        // The animation shows each frame's picture in Imgmain's box.
        const Control* shown = nullptr;
        forEachControl(d.controls, [&](const Control& c, const Control*) {
            if (c.name == "Imgmain")
                shown = &c;
        });
        if (QWidget* display = shown ? live->control("Imgmain") : nullptr)
            forEachControl(d.controls, [&](const Control& c, const Control*) {
                if (c.name == "Image2")
                    picture(c.picture, display->size());
            });
    }
    return o;
}

} // namespace

bool buildWebCourse(WebCourse* course, QString* error)
{
    Forms forms(courseWindows());
    bindCourse(forms);
    Writer writer(*course);
    QJsonObject windows;
    forms.show("MDIForm1");
    for (const auto& d : forms.catalogue()) {
        // MDI forms are written without loading them; every other window is loaded, and only MDI
        // children are unloaded after being written.
        LiveWindow* live = d.kind == WindowKind::MDIForm ? nullptr : forms.load(d.name);
        const QJsonObject w = writer.window(d, live, error);
        // Success always has a name key, so an empty object can only mean failure.
        if (w.isEmpty())
            return false;
        windows[text(d.name)] = w;
        if (live && d.mdiChild)
            forms.unload(d.name);
    }
    const WindowDescription* main = forms.description("MDIForm1");
    QJsonArray pages;
    // Catalogue order is used, and only MDI children count as pages.
    for (const auto& d : forms.catalogue())
        if (d.mdiChild) // the pages, in menu order
            pages.append(QJsonObject{{"window", text(d.name)}, {"menuItem", text(d.menuItem)}, {"caption", text(d.caption)}});

    // The desktop's key table, one entry per action with all its keys: the web's help lists it,
    // putting the web's own keys where the browser keeps the desktop's.
    QJsonArray keys;
    // Only adjacent rows with the same action merge: A/X, A/Y, B/Z gives {A,[X,Y]} and {B,[Z]}. A
    // later A would start a new entry, and each entry's zh text goes into the course text once.
    for (const CourseKey& k : courseKeys()) {
        const QString action = QString::fromUtf8(k.action);
        if (keys.isEmpty() || keys.last().toObject().value(QLatin1String("action")).toString() != action) {
            keys.append(QJsonObject{{"action", action}, {"where", QString::fromUtf8(placeName(k.where))}, {"keys", QJsonArray{}},
                                    {"zh", QString::fromUtf8(k.zh)}, {"en", QString::fromUtf8(k.en)}});
            course->text += QString::fromUtf8(k.zh);
        }
        // QJsonArray holds its elements by value, so the last entry and its keys are copied out,
        // changed and written back.
        QJsonObject last = keys.last().toObject();
        QJsonArray sequence = last.value(QLatin1String("keys")).toArray();
        sequence.append(QString::fromUtf8(k.key));
        last[QLatin1String("keys")] = sequence;
        keys[keys.size() - 1] = last;
    }

    // The chrome and menu sizes come from the application palette and the menu font, not from any
    // window.
    const QPalette palette = QApplication::palette();
    const QFont menu = menuFont();
    course->data = QJsonObject{
        {"version", QStringLiteral(SERVO_COURSE_VERSION)},
        {"title", text(main->caption)},
        {"windows", windows},
        {"menu", writer.menu(main->menu)},
        {"pages", pages},
        {"fonts", course->fonts},
        {"keys", keys},
        // What search finds and how a query matches: the desktop's own index and rules.
        {"search", SearchIndex::course().toJson()},
        // The frame around the pages, in the desktop's colours.
        {"chrome", QJsonObject{{"menuBack", palette.color(QPalette::Window).name()},
                               {"menuText", palette.color(QPalette::WindowText).name()},
                               {"menuDisabled", palette.color(QPalette::Disabled, QPalette::WindowText).name()},
                               {"highlight", palette.color(QPalette::Highlight).name()},
                               {"highlightText", palette.color(QPalette::HighlightedText).name()},
                               {"workspace", resolveColour(main->effectiveBackColor(), palette).name()},
                               {"menuPx", QFontInfo(menu).pixelSize()}}},
    };
    // The title's characters join the text for the font subset.
    course->text += text(main->caption);
    return true;
}

} // namespace sc
