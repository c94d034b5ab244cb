/*
 * Turns a course form into a Qt Designer .ui document. stockWindow maps the description to a
 * StockWidget tree, and UiWriter walks that tree depth first, emitting one widget element per node
 * with only the properties that node sets. exportWindow writes the .ui and then copies each
 * distinct picture resource the tree names to its relative path beside it. exportUi picks one form
 * by name and exportAllUi takes every form; both stop at the first failure.
 */
#include "tools/course_tool/export_ui.h"

#include "shell/course.h"
#include "tools/course_tool/file_output.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QXmlStreamWriter>

#include <initializer_list>
#include <set>
#include <utility>

namespace sc {
namespace {

// A resource path as a file path relative to the .ui: ":/assets/x/y.bmp" -> "assets/x/y.bmp".
QString pictureFile(const QString& resource)
{
    // Anything without the ":/" prefix is returned as it stands, so "x.bmp" stays "x.bmp".
    return resource.startsWith(QLatin1String(":/")) ? resource.mid(2) : resource;
}

// Designer and uic want identifiers: "Label1(3)" becomes "Label1_3".
QString identifier(QString name)
{
    return name.replace(QLatin1Char('('), QLatin1Char('_')).remove(QLatin1Char(')'));
}

// Serialises one StockWidget tree by appending to the QByteArray given at construction, which must
// outlive the writer. Auto-formatting with indent 1 gives one-space nesting.
class UiWriter {
public:
    explicit UiWriter(QByteArray* out) : m_xml(out) { m_xml.setAutoFormatting(true); m_xml.setAutoFormattingIndent(1); }

    void document(const StockWidget& window)
    {
        m_xml.writeStartDocument();
        m_xml.writeStartElement(QStringLiteral("ui"));
        m_xml.writeAttribute(QStringLiteral("version"), QStringLiteral("4.0"));
        m_xml.writeTextElement(QStringLiteral("class"), identifier(window.name));
        widget(window, true);
        m_xml.writeEndElement();
        m_xml.writeEndDocument();
    }

private:
    // The top widget's text becomes its windowTitle rather than a text property. Every other
    // widget with text gets a text property, except a QGroupBox, whose text is always written as
    // title, even when it is empty.
    void widget(const StockWidget& w, bool top)
    {
        m_xml.writeStartElement(QStringLiteral("widget"));
        m_xml.writeAttribute(QStringLiteral("class"), w.className);
        m_xml.writeAttribute(QStringLiteral("name"), identifier(w.name));
        rect(w.geometry);
        if (top && !w.text.isEmpty())
            property(QStringLiteral("windowTitle"), QStringLiteral("string"), w.text);
        if (!w.visible)
            property(QStringLiteral("visible"), QStringLiteral("bool"), QStringLiteral("false"));
        if (w.font)
            font(*w.font);
        // One palette property carries both colours. A background also needs autoFillBackground,
        // or the palette's Window colour is not painted behind the widget.
        if (w.background || w.foreground)
            palette(w);
        if (w.background)
            property(QStringLiteral("autoFillBackground"), QStringLiteral("bool"), QStringLiteral("true"));
        if (w.className == QLatin1String("QGroupBox"))
            property(QStringLiteral("title"), QStringLiteral("string"), w.text);
        else if (!top && !w.text.isEmpty())
            property(QStringLiteral("text"), QStringLiteral("string"), w.text);
        // Only a text label gets top-left alignment, no margin and plain text, so text that looks
        // like markup is shown literally. Picture labels keep Qt's defaults.
        if (w.className == QLatin1String("QLabel") && w.picture.isEmpty()) {
            property(QStringLiteral("alignment"), QStringLiteral("set"), QStringLiteral("Qt::AlignLeading|Qt::AlignLeft|Qt::AlignTop"));
            property(QStringLiteral("margin"), QStringLiteral("number"), QStringLiteral("0"));
            property(QStringLiteral("textFormat"), QStringLiteral("enum"), QStringLiteral("Qt::PlainText"));
        }
        if (w.wordWrap)
            property(QStringLiteral("wordWrap"), QStringLiteral("bool"), QStringLiteral("true"));
        if (!w.picture.isEmpty()) {
            // A button shows its picture as an icon at the stored iconSize. Any other class gets
            // it as a pixmap, stretched only when scaled is set.
            if (w.className == QLatin1String("QPushButton")) {
                compound(QStringLiteral("icon"), QStringLiteral("iconset"), {{QStringLiteral("normaloff"), pictureFile(w.picture)}});
                compound(QStringLiteral("iconSize"), QStringLiteral("size"),
                         {{QStringLiteral("width"), QString::number(w.iconSize.width())},
                          {QStringLiteral("height"), QString::number(w.iconSize.height())}});
            } else {
                property(QStringLiteral("pixmap"), QStringLiteral("pixmap"), pictureFile(w.picture));
                if (w.scaled)
                    property(QStringLiteral("scaledContents"), QStringLiteral("bool"), QStringLiteral("true"));
            }
        }
        // The children are written before this element's end tag, so they nest inside their parent
        // in the .ui.
        for (const auto& child : w.children)
            widget(child, false);
        m_xml.writeEndElement();
    }

    // <property name="N"><type>value</type></property>
    void property(const QString& name, const QString& type, const QString& value)
    {
        m_xml.writeStartElement(QStringLiteral("property"));
        m_xml.writeAttribute(QStringLiteral("name"), name);
        m_xml.writeTextElement(type, value);
        m_xml.writeEndElement();
    }

    // <property name="N"><type><field>value</field>...</type></property>, fields in the order given.
    void compound(const QString& name, const QString& type, std::initializer_list<std::pair<QString, QString>> fields)
    {
        m_xml.writeStartElement(QStringLiteral("property"));
        m_xml.writeAttribute(QStringLiteral("name"), name);
        m_xml.writeStartElement(type);
        for (const auto& [field, value] : fields)
            m_xml.writeTextElement(field, value);
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void rect(const QRect& r)
    {
        compound(QStringLiteral("geometry"), QStringLiteral("rect"),
                 {{QStringLiteral("x"), QString::number(r.x())},
                  {QStringLiteral("y"), QString::number(r.y())},
                  {QStringLiteral("width"), QString::number(r.width())},
                  {QStringLiteral("height"), QString::number(r.height())}});
    }

    // The .ui format stores whole points; 15.75 pt becomes 16.
    void font(const QFont& f)
    {
        compound(QStringLiteral("font"), QStringLiteral("font"),
                 {{QStringLiteral("family"), f.family()},
                  {QStringLiteral("pointsize"), QString::number(qRound(f.pointSizeF()))},
                  {QStringLiteral("bold"), f.bold() ? QStringLiteral("true") : QStringLiteral("false")}});
    }

    // The same colours go into all three colour groups, so the widget looks the same whether
    // active, inactive or disabled. The background fills both Window and Button, and the
    // foreground both WindowText and ButtonText, which covers labels and buttons alike.
    void palette(const StockWidget& w)
    {
        m_xml.writeStartElement(QStringLiteral("property"));
        m_xml.writeAttribute(QStringLiteral("name"), QStringLiteral("palette"));
        m_xml.writeStartElement(QStringLiteral("palette"));
        for (const char* group : {"active", "inactive", "disabled"}) {
            m_xml.writeStartElement(QLatin1String(group));
            if (w.background) {
                role(QStringLiteral("Window"), *w.background);
                role(QStringLiteral("Button"), *w.background);
            }
            if (w.foreground) {
                role(QStringLiteral("WindowText"), *w.foreground);
                role(QStringLiteral("ButtonText"), *w.foreground);
            }
            m_xml.writeEndElement();
        }
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    void role(const QString& name, const QColor& c)
    {
        m_xml.writeStartElement(QStringLiteral("colorrole"));
        m_xml.writeAttribute(QStringLiteral("role"), name);
        m_xml.writeStartElement(QStringLiteral("brush"));
        m_xml.writeAttribute(QStringLiteral("brushstyle"), QStringLiteral("SolidPattern"));
        m_xml.writeStartElement(QStringLiteral("color"));
        // Alpha is always written as 255, so any transparency in the colour is dropped.
        m_xml.writeAttribute(QStringLiteral("alpha"), QStringLiteral("255"));
        m_xml.writeTextElement(QStringLiteral("red"), QString::number(c.red()));
        m_xml.writeTextElement(QStringLiteral("green"), QString::number(c.green()));
        m_xml.writeTextElement(QStringLiteral("blue"), QString::number(c.blue()));
        m_xml.writeEndElement();
        m_xml.writeEndElement();
        m_xml.writeEndElement();
    }

    QXmlStreamWriter m_xml;
};

// Gathers every non-empty picture path in the tree. The set drops duplicates, so a picture shared
// by several widgets is copied once, and the paths come out in sorted order.
void collectPictures(const StockWidget& w, std::set<QString>* into)
{
    if (!w.picture.isEmpty())
        into->insert(w.picture);
    for (const auto& child : w.children)
        collectPictures(child, into);
}

bool exportWindow(const WindowDescription& d, const QString& dir, QString* error)
{
    const StockWidget window = stockWindow(d, QApplication::palette());
    // The .ui is written before any picture, so a failed picture copy leaves the .ui in place.
    if (!writeFile(QDir(dir).filePath(QString::fromStdString(d.name) + QStringLiteral(".ui")), uiDocument(window), error))
        return false;
    std::set<QString> pictures;
    collectPictures(window, &pictures);
    for (const QString& resource : pictures) {
        // The resource is opened with QFile, so a ":/" path is read from Qt's resources and
        // written under DIR at pictureFile's path; ":/assets/a.bmp", for example, becomes
        // DIR/assets/a.bmp.
        QFile in(resource);
        if (!in.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("%1: %2").arg(resource, in.errorString());
            return false;
        }
        if (!writeFile(QDir(dir).filePath(pictureFile(resource)), in.readAll(), error))
            return false;
    }
    return true;
}

bool exportable(const WindowDescription& d)
{
    return d.kind == WindowKind::Form; // the main window is a menu, not a form of widgets
}

} // namespace

// The whole document is built in memory; the UiWriter temporary is gone by the end of this
// statement, before out is returned.
QByteArray uiDocument(const StockWidget& window)
{
    QByteArray out;
    UiWriter(&out).document(window);
    return out;
}

// The first form with exactly that name, compared case-sensitively, is exported. A non-form window
// of that name gets the same "no page named" error as an unknown name.
bool exportUi(const QString& window, const QString& dir, QString* error)
{
    for (const auto& d : courseWindows())
        if (exportable(d) && QString::fromStdString(d.name) == window)
            return exportWindow(d, dir, error);
    *error = QStringLiteral("no page named %1").arg(window);
    return false;
}

bool exportAllUi(const QString& dir, QString* error)
{
    // Windows go out in courseWindows order, and a failure leaves the files of earlier windows
    // written. With no forms at all the result is true and nothing is written.
    for (const auto& d : courseWindows())
        if (exportable(d) && !exportWindow(d, dir, error))
            return false;
    return true;
}

} // namespace sc
