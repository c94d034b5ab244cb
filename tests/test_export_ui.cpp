// export-ui: every page as a .ui file of stock Qt widgets that matches what the course shows.
#include "model/appearance.h"
#include "model/control_kinds.h"
#include "model/controls.h"
#include "model/label_layout.h"
#include "shell/course.h"
#include "tools/course_tool/export_ui.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <map>

using namespace sc;

namespace {

// One parsed <widget> element: its class and name attributes, every property's text keyed by
// property name, child widgets in document order, and a geometry set only when a "geometry"
// property is read.
struct UiWidget {
    QString className, name;
    QRect geometry;
    std::map<QString, QString> properties; // name -> text of the value element
    std::vector<UiWidget> children;
};

// Reads the <widget> tree; a property's value is the text of its innermost element.
UiWidget readWidget(QXmlStreamReader& xml)
{
    UiWidget w;
    w.className = xml.attributes().value(QLatin1String("class")).toString();
    w.name = xml.attributes().value(QLatin1String("name")).toString();
    // readNextStartElement stops at this widget's own end element, so each recursive call consumes
    // exactly its subtree and returns with the reader back on the parent's level.
    while (xml.readNextStartElement()) {
        if (xml.name() == QLatin1String("widget")) {
            w.children.push_back(readWidget(xml));
        } else if (xml.name() == QLatin1String("property")) {
            const QString name = xml.attributes().value(QLatin1String("name")).toString();
            QString value;
            // Maps each innermost element's name to its text read as an integer; only the geometry
            // rectangle uses it, and text that is not a number gives 0.
            std::map<QString, int> fields;
            // Depth starts at 1 for the <property> start element already read, so the loop ends on
            // its matching end element after consuming any nested <rect>, <string> or similar.
            int depth = 1;
            QString element;
            while (depth > 0 && !xml.atEnd()) {
                xml.readNext();
                if (xml.isStartElement()) {
                    ++depth;
                    element = xml.name().toString();
                } else if (xml.isEndElement()) {
                    --depth;
                    // Clearing the name on each end element keeps whitespace that follows
                    // </string> from being taken as string text.
                    element.clear();
                } else if (xml.isCharacters() && (!xml.isWhitespace() || element == QLatin1String("string"))) {
                    value += xml.text();
                    fields[element] = xml.text().toInt();
                }
            }
            // For <rect><x>8</x><y>16</y><width>100</width><height>24</height></rect> the fields
            // give QRect(8, 16, 100, 24); the concatenated value "81610024" is still stored but
            // not used for geometry.
            if (name == QLatin1String("geometry"))
                w.geometry = QRect(fields["x"], fields["y"], fields["width"], fields["height"]);
            w.properties[name] = value;
        } else {
            // Elements other than widgets and properties, such as layouts, are skipped whole.
            xml.skipCurrentElement();
        }
    }
    return w;
}

// Returns an empty UiWidget when the file cannot be opened or holds no <widget>, so the caller's
// name comparison fails rather than reading on.
UiWidget readUi(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // The <ui> root is entered rather than skipped, and other top-level elements are passed over
    // until the first widget.
    while (xml.readNextStartElement())
        if (xml.name() == QLatin1String("widget"))
            return readWidget(xml);
        else if (xml.name() != QLatin1String("ui"))
            xml.skipCurrentElement();
    return {};
}

QString uiName(const Control& c)
{
    // A control with a negative index has no array suffix; one with index 3 named Label1 is
    // written as "Label1_3".
    return c.index < 0 ? QString::fromStdString(c.name) : QStringLiteral("%1_%2").arg(QString::fromStdString(c.name)).arg(c.index);
}

} // namespace

class ExportUiTest : public QObject {
    Q_OBJECT
private slots:
    // Each control is one widget of the stock class its kind's row names, in reverse stored order
    // (Qt stacks later siblings on top), at the place the course puts it, hidden where the course
    // hides it, with the caption unchanged; pictures lie beside the .ui byte for byte.
    void everyWindowMatchesTheCourse()
    {
        QTemporaryDir dir;
        QString error;
        // The temporary folder and everything exported into it are removed when dir goes out of
        // scope.
        QVERIFY2(exportAllUi(dir.path(), &error), qPrintable(error));
        Forms forms(courseWindows());
        int windows = 0;
        for (const auto& d : forms.catalogue()) {
            // Only Form windows are compared and counted; the total is checked after the loop.
            if (d.kind != WindowKind::Form)
                continue;
            ++windows;
            const UiWidget top = readUi(QDir(dir.path()).filePath(QString::fromStdString(d.name) + QStringLiteral(".ui")));
            QCOMPARE(top.name, QString::fromStdString(d.name));
            // Each form is loaded only for its own comparison, giving the live geometry to match,
            // and is unloaded before the next one.
            LiveWindow* live = forms.load(d.name);
            QVERIFY(live);
            QCOMPARE(top.geometry.size(), QSize(twipsToPx(d.clientWidth), twipsToPx(d.clientHeight))); // the stored client size
            // Declared as std::function so the lambda can call itself for child controls.
            std::function<void(const std::vector<Control>&, const UiWidget&)> compare = [&](const auto& controls, const UiWidget& parent) {
                std::vector<const Control*> widgets;
                // Controls whose kind has no stock class are left out, so the widget count is
                // compared against visible kinds only.
                for (auto it = controls.rbegin(); it != controls.rend(); ++it)
                    if (controlKind(it->kind).stock.className) // a timer shows nothing
                        widgets.push_back(&*it);
                QCOMPARE(parent.children.size(), widgets.size());
                for (size_t i = 0; i < widgets.size(); ++i) {
                    const Control& c = *widgets[i];
                    const UiWidget& w = parent.children[i];
                    const QByteArray where = QByteArray(d.name.c_str()) + " " + c.fullName().text().c_str();
                    QVERIFY2(w.name == uiName(c), where);
                    QVERIFY2(w.className == QLatin1String(controlKind(c.kind).stock.className), where);
                    QVERIFY2(w.geometry == live->control(c.name, c.index)->geometry(), where);
                    // A "visible" property is expected exactly when the control is hidden.
                    QVERIFY2(w.properties.contains(QStringLiteral("visible")) == !c.visible, where);
                    if (c.kind == kind::Label && !c.caption.empty())
                        QVERIFY2(w.properties.at(QStringLiteral("text")) == normaliseBreaks(QString::fromStdString(c.caption)).replace(QChar(QChar::LineSeparator), QLatin1Char('\n')), where);
                    if (!c.picture.empty()) {
                        // The picture's path, relative to the export folder, is taken from
                        // "pixmap" where present, otherwise from "icon".
                        const QString stored = w.properties.contains(QStringLiteral("pixmap")) ? w.properties.at(QStringLiteral("pixmap"))
                                                                                               : w.properties.at(QStringLiteral("icon"));
                        QFile written(QDir(dir.path()).filePath(stored)), resource(QString::fromStdString(c.picture));
                        QVERIFY2(written.open(QIODevice::ReadOnly) && resource.open(QIODevice::ReadOnly), where);
                        QVERIFY2(written.readAll() == resource.readAll(), where);
                    }
                    compare(c.children, w);
                }
            };
            compare(d.controls, top);
            forms.unload(d.name);
        }
        QCOMPARE(windows, 28); // the 27 pages and the splash screen
    }

    // Two names that must be refused: one that names no window, and the main window, which is not
    // a page.
    void refusesWhatIsNotAPage_data()
    {
        QTest::addColumn<QString>("window");
        QTest::newRow("unknown") << QStringLiteral("frmPR99");
        QTest::newRow("main window") << QStringLiteral("MDIForm1");
    }

    void refusesWhatIsNotAPage()
    {
        QFETCH(QString, window);
        QTemporaryDir dir;
        QString error;
        QVERIFY(!exportUi(window, dir.path(), &error));
        QVERIFY(error.contains(window));
        // A refused export reports the window's name and leaves the folder empty.
        QVERIFY(QDir(dir.path()).isEmpty());
    }

    void onePageWritesOnlyItsOwnFiles()
    {
        QTemporaryDir dir;
        QString error;
        QVERIFY2(exportUi(QStringLiteral("frmPR45"), dir.path(), &error), qPrintable(error));
        QDir out(dir.path());
        // The top level holds only this page's .ui; its pictures go under assets/frmPR45, and a
        // shared picture under assets/common.
        QCOMPARE(out.entryList(QDir::Files), QStringList{QStringLiteral("frmPR45.ui")});
        QCOMPARE(QDir(out.filePath(QStringLiteral("assets/frmPR45"))).entryList(QDir::Files).size(), 2);
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("assets/common/close_button.gif"))));
    }
};

QTEST_MAIN(ExportUiTest)
#include "test_export_ui.moc"
