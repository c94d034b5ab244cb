// Words for every picture: every picture control of every window tells a screen reader a name of
// its own and a Chinese description of what it shows; the words follow the splash display's
// picture; the dump gives them; and every drawing has its words.
#include "model/controls.h"
#include "model/forms.h"
#include "model/picture_words.h"
#include "shell/course.h"
#include "support/test_support.h"
#include "artwork/artwork.h"
#include "tools/course_tool/dump_json.h"

#include <QAccessible>
#include <QJsonArray>
#include <QMap>
#include <QTest>

using namespace sc;

namespace {

bool hasChinese(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.unicode() >= 0x4e00 && c.unicode() <= 0x9fff; });
}

struct Spoken {
    QString control, name, description;
};

// What the accessibility layer says of each picture control of a window.
std::vector<Spoken> picturesOf(LiveWindow& window)
{
    std::vector<Spoken> out;
    for (QWidget* w : window.frame()->findChildren<QWidget*>()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        if (a && a->role() == QAccessible::Graphic)
            out.push_back({w->objectName(), a->text(QAccessible::Name), a->text(QAccessible::Description)});
    }
    return out;
}

} // namespace

class TestPictureWords : public QObject {
    Q_OBJECT

private slots:
    void everyPictureIsDescribed_data()
    {
        QTest::addColumn<QByteArray>("window");
        for (const auto& w : courseWindows())
            if (w.name != "MDIForm1")
                QTest::newRow(w.name.c_str()) << QByteArray::fromStdString(w.name);
    }
    // Its own name (not the page caption every picture of the page used to share) and a
    // description in Chinese of more than a few words.
    void everyPictureIsDescribed()
    {
        QFETCH(QByteArray, window);
        Forms forms(courseWindows());
        bindCourse(forms);
        if (window != "show1")
            forms.show("MDIForm1");
        LiveWindow* live = forms.load(window.constData());
        QVERIFY(live);
        const WindowDescription& description = *forms.description(window.constData());
        const QString caption = QString::fromStdString(description.caption);
        int images = 0;
        forEachControl(description.controls, [&](const Control& c, const Control*) { images += c.kind == kind::Image; });
        const std::vector<Spoken> pictures = picturesOf(*live);
        QCOMPARE(int(pictures.size()), images); // the walk finds every picture control
        for (const Spoken& p : pictures) {
            const QString where = p.control + ": " + p.name;
            QVERIFY2(!p.name.isEmpty() && p.name != caption && p.name != p.control, qPrintable(where));
            QVERIFY2(hasChinese(p.description) && p.description.size() >= 20, qPrintable(where + " / " + p.description));
        }
    }

    // Two different pictures never share a name, across the whole course (Pr45's two diagrams
    // were both called "Pr45").
    void namesAreTheirOwn()
    {
        QMap<QString, std::string> pictureOfName;
        for (const auto& art : allArtwork()) {
            const std::string resource = ":/assets/" + art.file;
            const PictureWords words = pictureWords(resource);
            if (words.empty())
                continue;
            QVERIFY2(!pictureOfName.contains(words.name), qPrintable(words.name));
            pictureOfName.insert(words.name, resource);
        }
        QVERIFY(!pictureOfName.isEmpty());
    }

    // The words live beside the drawings: every picture an Image shows has them, and no words
    // are left for a picture that is no longer drawn. The close button's picture is a button's
    // face; its button is announced by its own name.
    void everyDrawingHasItsWords()
    {
        const auto all = allArtwork();
        for (const auto& art : all) {
            const bool buttonFace = art.file == "common/close_button.gif";
            QVERIFY2(pictureWords(":/assets/" + art.file).empty() == buttonFace, art.file.c_str());
        }
    }

    // The animation display describes the frame it shows now, not the one it started with.
    void splashDisplayDescribesItsCurrentFrame()
    {
        test::ManualClock clock;
        Forms forms(courseWindows());
        forms.setTickerFactory(clock.factory());
        bindCourse(forms);
        LiveWindow* splash = forms.show("show1");
        QAccessibleInterface* display = QAccessible::queryAccessibleInterface(splash->control("Imgmain"));
        QVERIFY(display);
        QCOMPARE(display->text(QAccessible::Name), pictureWords(":/assets/show1/Image2_0.bmp").name);
        clock.advance(2100); // frames 0, 1, 2
        QCOMPARE(display->text(QAccessible::Name), pictureWords(":/assets/show1/Image2_2.bmp").name);
        QCOMPARE(display->text(QAccessible::Description), pictureWords(":/assets/show1/Image2_2.bmp").description);
    }

    // The dump gives each picture control its words, the same the screen reader hears.
    void dumpGivesTheWords()
    {
        for (const auto& w : courseWindows()) {
            std::vector<const Control*> images;
            forEachControl(w.controls, [&](const Control& c, const Control*) {
                if (c.kind == kind::Image)
                    images.push_back(&c);
            });
            for (const Control* c : images) {
                const QJsonObject o = controlToJson(*c);
                const PictureWords words = pictureWords(c->picture);
                QVERIFY2(!words.empty(), c->picture.c_str());
                QCOMPARE(o["accessibleName"].toString(), words.name);
                QCOMPARE(o["accessibleDescription"].toString(), words.description);
            }
        }
    }
};

QTEST_MAIN(TestPictureWords)
#include "test_picture_words.moc"
