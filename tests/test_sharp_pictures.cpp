// Pictures shown with more device pixels than stored are drawn afresh from their drawings: a
// one-pixel line stays narrow at 200 % where the enlarged bitmap smears it; each size is drawn
// once and its pixels are shared by every control showing it; what no control shows any more is
// kept only within a budget; the drawing never holds up painting.
#include "model/control_widgets.h"
#include "model/forms.h"
#include "model/shown_pictures.h"
#include "shell/course.h"
#include "artwork/course_pictures.h"
#include "shell/zoom_levels.h"
#include "pages/course_page.h"
#include "pages/page_lifecycle.h"
#include "artwork/artwork.h"

#include <QApplication>
#include <QMainWindow>
#include <QSemaphore>
#include <QTest>

#include <atomic>

using namespace sc;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A page showing a picture at an image control of exactly its stored pixel size, and the course
// itself; each open at a zoom, the picture painted once its drawing is in.
WindowDescription mainForm()
{
    WindowDescription w;
    w.name = "Main";
    w.kind = WindowKind::MDIForm;
    w.windowState = WindowState::Maximized;
    return w;
}

constexpr const char* mainCircuit = ":/assets/frm主回路/Image1.bmp";

struct Runtime {
    Runtime(std::vector<WindowDescription> windows, PictureDrawing drawing) : forms(std::move(windows))
    {
        if (forms.description("MDIForm1")) // the course's own windows, with their handlers
            bindCourse(forms);
        forms.setPictureDrawing(std::move(drawing));
        QWidget* main = forms.show(forms.catalogue().front().name)->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
        settle();
    }
    static Runtime diagram(PictureDrawing drawing)
    {
        const QImage stored(QString::fromUtf8(mainCircuit));
        return Runtime({mainForm(), Page("Diagram", "Diagram", "", 9000, 9000, {},
                                         {Image("Image1", 0, 0, stored.width() * 15, stored.height() * 15, mainCircuit).stretched()})},
                       std::move(drawing));
    }
    QImage picture(const std::string& page, double zoom)
    {
        forms.setPageZoom(PageZoom::fixed(zoom));
        if (!forms.isLoaded(page))
            forms.show(page);
        settle();
        QWidget* image = forms.window(page)->control("Image1");
        image->grab();
        forms.sharpPictures()->waitForDrawing();
        settle();
        return image->grab().toImage();
    }
    Forms forms;
};

// A vertical line one pixel wide in the stored picture: dark, with light pixels either side,
// for at least ten rows. Returns its column and middle row, or (-1, -1).
QPoint onePixelLine(const QImage& stored)
{
    for (int x = 1; x + 1 < stored.width(); ++x) {
        int run = 0;
        for (int y = 0; y < stored.height(); ++y) {
            const bool line = qGray(stored.pixel(x, y)) < 96 && qGray(stored.pixel(x - 1, y)) > 224
                && qGray(stored.pixel(x + 1, y)) > 224;
            run = line ? run + 1 : 0;
            if (run == 10)
                return {x, y - 5};
        }
    }
    return {-1, -1};
}

// How many device pixels across that line differ visibly from the white ground.
int widthAcross(const QImage& shown, const QImage& stored, QPoint at)
{
    const double sx = double(shown.width()) / stored.width(), sy = double(shown.height()) / stored.height();
    const int row = int((at.y() + 0.5) * sy);
    int covered = 0;
    for (int x = int((at.x() - 1) * sx); x < int((at.x() + 2) * sx); ++x) {
        covered += qGray(shown.pixel(x, row)) < 255 - 24;
    }

    return covered;
}

} // namespace

class SharpPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void aOnePixelLineStaysSharpAtDoubleSize()
    {
        const QImage stored(QString::fromUtf8(mainCircuit));
        const QPoint line = onePixelLine(stored);
        QVERIFY(line.x() >= 0);

        const QImage drawn = Runtime::diagram(coursePictureDrawing()).picture("Diagram", 2.0);
        const QImage enlarged = Runtime::diagram({}).picture("Diagram", 2.0);
        QCOMPARE(drawn.size(), stored.size() * 2);
        QCOMPARE(enlarged.size(), drawn.size());
        QCOMPARE(widthAcross(drawn, stored, line), 2);
        QCOMPARE_GT(widthAcross(enlarged, stored, line), 2);
    }

    // At the stored size nothing is drawn afresh; a size once drawn is kept, across zooms and
    // across closing and opening the page.
    void eachSizeIsDrawnOnce()
    {
        std::atomic<int> drawings = 0;
        const PictureDrawing course = coursePictureDrawing();
        Runtime c(courseWindows(), [&](const std::string& resource, QSize pixels) {
            ++drawings;
            return course(resource, pixels);
        });
        c.picture("frm主回路", 1.0);
        QCOMPARE(drawings.load(), 0);
        c.picture("frm主回路", 2.0);
        QCOMPARE(drawings.load(), 1);
        c.picture("frm主回路", 1.5);
        QCOMPARE(drawings.load(), 2);
        closePage(c.forms, "frm主回路");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QImage again = c.picture("frm主回路", 2.0);
        QCOMPARE(drawings.load(), 2); // kept from before
        QVERIFY(!again.isNull());
    }

    // Controls showing one picture at one size show one pixel buffer, the cache's, whether the
    // device pixels come from the zoom or from the screen's scale: no copy each.
    void controlsShowingOnePictureShareItsPixels_data()
    {
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("scale");
        QTest::newRow("zoom 200 %") << 2.0 << 1.0;
        QTest::newRow("screen at 150 %") << 1.0 << 1.5;
        QTest::newRow("zoom 150 % on a screen at 200 %") << 1.5 << 2.0;
    }
    void controlsShowingOnePictureShareItsPixels()
    {
        QFETCH(double, zoom);
        QFETCH(double, scale);
        const QImage stored(QString::fromUtf8(mainCircuit));
        const int w = stored.width() * 15, h = stored.height() * 15;
        Runtime c({mainForm(), Page("Twins", "Twins", "", 2 * w, h, {},
                                    {Image("Image1", 0, 0, w, h, mainCircuit).stretched(),
                                     Image("Image2", w, 0, w, h, mainCircuit).stretched()})},
                  coursePictureDrawing());
        c.forms.setPageZoom(PageZoom::fixed(zoom));
        c.forms.show("Twins");
        settle();
        std::vector<const ImageWidget*> twins;
        for (const char* name : {"Image1", "Image2"})
            twins.push_back(static_cast<const ImageWidget*>(c.forms.window("Twins")->control(name)));
        const auto paintAll = [&] {
            for (const ImageWidget* image : twins) {
                QImage canvas((QSizeF(image->size()) * scale).toSize(), QImage::Format_RGB32);
                canvas.setDevicePixelRatio(scale);
                const_cast<ImageWidget*>(image)->render(&canvas);
            }
        };
        paintAll();
        c.forms.sharpPictures()->waitForDrawing();
        settle();
        paintAll();

        const QSize device = (QSizeF(twins[0]->size()) * scale).toSize();
        const HeldPicture kept = c.forms.sharpPictures()->find(mainCircuit, device, nullptr, {});
        QVERIFY(!kept.isNull());
        QCOMPARE(twins[0]->shownPixels().size(), device);
        QCOMPARE(twins[0]->shownPixels().cacheKey(), kept.pixels().cacheKey());
        QCOMPARE(twins[1]->shownPixels().cacheKey(), kept.pixels().cacheKey());
        // Held once for both (the window's own paint at the screen's scale may have left another size).
        const SharpPictures* sharp = c.forms.sharpPictures();
        QCOMPARE(sharp->keptBytes() - sharp->unshownBytes(), qint64(device.width()) * device.height() * 4);
    }

    // Stepping through every zoom level draws each size once and keeps what is shown; of the
    // sizes no control shows any more, no more than the budget is kept.
    void steppingThroughEveryLevelStaysWithinTheBudget()
    {
        std::atomic<int> drawings = 0;
        const PictureDrawing course = coursePictureDrawing();
        Runtime c(courseWindows(), [&](const std::string& resource, QSize pixels) {
            drawings += resource == mainCircuit; // the close button's are drawn too
            return course(resource, pixels);
        });
        SharpPictures* sharp = c.forms.sharpPictures();
        const QSize stored = QImage(QString::fromUtf8(mainCircuit)).size();
        int larger = 0;
        qint64 drawnBytes = 0;
        for (const int percent : zoomLevels) {
            const QImage shown = c.picture("frm主回路", percent / 100.0);
            if (percent > 100) {
                ++larger;
                drawnBytes += qint64(shown.width()) * shown.height() * 4;
            }
            QCOMPARE(drawings.load(), larger);
            QCOMPARE_LE(sharp->unshownBytes(), SharpPictures::unshownBudgetBytes);
        }
        QCOMPARE_GT(drawnBytes, SharpPictures::unshownBudgetBytes); // else the budget was never tested
        QCOMPARE_GT(sharp->keptBytes(), 4 * 4 * qint64(stored.width()) * stored.height() - 1); // 400 % is shown

        c.picture("frm主回路", 1.0);
        QCOMPARE_LE(sharp->keptBytes(), SharpPictures::unshownBudgetBytes);
        closePage(c.forms, "frm主回路");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE_LE(sharp->keptBytes(), SharpPictures::unshownBudgetBytes);
    }

    // Painting at a new zoom does not wait for the drawing: the enlarged bitmap stands in.
    void paintingNeverWaitsForADrawing()
    {
        QSemaphore release;
        const PictureDrawing course = coursePictureDrawing();
        Runtime c = Runtime::diagram([&](const std::string& resource, QSize pixels) {
            release.acquire();
            return course(resource, pixels);
        });
        c.forms.setPageZoom(PageZoom::fixed(2.0));
        c.forms.show("Diagram");
        settle();
        const QImage standIn = c.forms.window("Diagram")->control("Image1")->grab().toImage();
        QVERIFY(!standIn.isNull());
        QCOMPARE(release.available(), 0);
        release.release(16);
        c.forms.sharpPictures()->waitForDrawing();
    }

    // A step to a new size paints at once from the pixels on screen, drawn scaled (in or out, with
    // or without a drawing of the picture); the new pixels, made off this thread, then replace
    // them and are the very pixels of the page opened at that zoom.
    void aZoomStepPaintsAtOnceFromWhatIsOnScreen_data()
    {
        QTest::addColumn<bool>("drawn");
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("out to 75 %") << true << 1.0 << 0.75;
        QTest::newRow("out from 200 % to 50 %") << true << 2.0 << 0.5;
        QTest::newRow("in to 150 %, drawn") << true << 1.0 << 1.5;
        QTest::newRow("in to 200 %, no drawing: the bitmap enlarged") << false << 1.5 << 2.0;
    }
    void aZoomStepPaintsAtOnceFromWhatIsOnScreen()
    {
        QFETCH(bool, drawn);
        QFETCH(double, from);
        QFETCH(double, to);
        const auto drawing = [&]() -> PictureDrawing {
            if (!drawn)
                return [](const std::string&, QSize) { return QImage(); };
            return coursePictureDrawing();
        };
        // Nothing kept from earlier rows at the new size: it has to be made.
        letGoOfRecentlyShown();
        Runtime c = Runtime::diagram(drawing());
        c.picture("Diagram", from);
        auto* image = static_cast<ImageWidget*>(c.forms.window("Diagram")->control("Image1"));
        const qint64 before = image->shownPixels().cacheKey();

        c.forms.setPageZoom(PageZoom::fixed(to));
        const QSize device = image->size(); // screen at 100 %
        const QImage step = image->grab().toImage(); // no event handled: nothing made has come in
        QCOMPARE(step.size(), device);
        QCOMPARE(image->shownPixels().cacheKey(), before);

        const QImage expected = Runtime::diagram(drawing()).picture("Diagram", to);
        QCOMPARE(expected.size(), device);

        c.forms.sharpPictures()->waitForDrawing();
        settle();
        const QImage made = image->grab().toImage();
        QCOMPARE(image->shownPixels().size(), expected.size());
        QVERIFY(image->shownPixels().cacheKey() != before);
        QCOMPARE(made, expected);
    }

    // The drawings made for larger sizes are the stored drawings: at the stored size they give
    // the stored pixels.
    void drawnAtTheStoredSizeIsTheStoredPicture()
    {
        for (const auto& art : allArtwork())
            QCOMPARE(drawArtworkAt(art, art.size), art.draw());
    }
};

QTEST_MAIN(SharpPicturesTest)
#include "test_sharp_pictures.moc"
