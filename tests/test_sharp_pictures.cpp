// Pictures shown with more device pixels than stored are drawn afresh from their drawings: a
// one-pixel line stays narrow at 200 % where the enlarged bitmap smears it; each size is drawn
// once; the drawing never holds up painting.
#include "model/forms.h"
#include "shell/course.h"
#include "shell/course_pictures.h"
#include "pages/course_page.h"
#include "pages/page_lifecycle.h"
#include "tools/artwork/artwork.h"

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
    w.windowState = 2;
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
