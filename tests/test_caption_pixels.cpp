// Captions kept as pixels paint exactly what drawing them straight paints: after a zoom step (the
// text redrawn on the worker while the old pixels stand in), at zooms where the glyphs pass the
// glyph cache's size, at a fitted zoom, and after the learner's choices show other frames and
// lines. Kept pixels go with the page.
#include "model/caption_pixels.h"
#include "model/control_widgets.h"
#include "model/forms.h"
#include "pages/page_lifecycle.h"
#include "shell/course.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTest>

using namespace sc;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

struct Course {
    Course()
    {
        bindCourse(forms);
        main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
        settle();
    }
    Forms forms{courseWindows()};
    QWidget* main = nullptr;
};

// The window's pixels at a screen scale, as a screen of that density shows them.
QImage shot(QWidget* window, qreal scale)
{
    QImage image((QSizeF(window->size()) * scale).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::black);
    window->render(&image);
    image.setDevicePixelRatio(1);
    return image;
}

// The window painted with every caption drawn straight.
QImage straightShot(QWidget* window, qreal scale)
{
    setCaptionPixelsKept(false);
    const QImage image = shot(window, scale);
    setCaptionPixelsKept(true);
    return image;
}

QString differences(const QImage& kept, const QImage& straight)
{
    if (kept.size() != straight.size())
        return QStringLiteral("sizes differ");
    int count = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < kept.height(); ++y)
        for (int x = 0; x < kept.width(); ++x)
            if (kept.pixel(x, y) != straight.pixel(x, y) && count++ == 0)
                first = {x, y};
    return count ? QStringLiteral("%1 pixels differ, the first at %2,%3").arg(count).arg(first.x()).arg(first.y()) : QString();
}

} // namespace

class CaptionPixelsTest : public QObject {
    Q_OBJECT
private slots:
    void keptPixelsEqualTheStraightPaint_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("scale");
        // Cards with 26-42 point titles, a signal page whose frames have 36-point bold captions
        // and whose options show other frames, a picture page with labels over its picture.
        const char* pages[] = {"frmPR02", "frmPR44", "frmPR53_56", "FrmIF开关量输入", "Frm控制方式"};
        // 150 % and up take the largest titles past the glyph cache; 0.93 is a fitted zoom.
        const double zooms[] = {1.0, 0.93, 1.5, 2.0, 2.5};
        for (const char* page : pages)
            for (const double zoom : zooms)
                QTest::addRow("%s at %.0f %%", page, zoom * 100) << QString::fromUtf8(page) << zoom << 1.0;
        QTest::addRow("frmPR02 at 400 %%") << u"frmPR02"_qs << 4.0 << 1.0;
        // On a denser screen the text is drawn straight: what is kept at the screen's own scale
        // must not show there.
        QTest::addRow("frmPR02 at 200 %%, scale 2") << u"frmPR02"_qs << 2.0 << 2.0;
        QTest::addRow("frmPR02 at 200 %%, scale 1.5") << u"frmPR02"_qs << 2.0 << 1.5;
    }
    void keptPixelsEqualTheStraightPaint()
    {
        QFETCH(QString, page);
        QFETCH(double, zoom);
        QFETCH(double, scale);
        Course course;
        openPage(course.forms, page.toStdString());
        settle();
        shot(course.main, scale); // pixels at the stored size, to stand in for the step
        course.forms.setPageZoom(PageZoom::fixed(zoom));
        settle();
        shot(course.main, scale);
        course.forms.sharpPictures()->waitForDrawing();
        settle();
        QVERIFY(captionPixelsBytes() > 0);

        QStringList failures;
        const auto compare = [&](const QString& state) {
            const QImage kept = shot(course.main, scale);
            const QImage straight = straightShot(course.main, scale);
            const QString diff = differences(kept, straight);
            if (!diff.isEmpty())
                failures << state + QStringLiteral(": ") + diff;
        };
        compare(QStringLiteral("after the step"));
        // Each choice shows other frames and lines: their captions are drawn at this zoom first.
        const LiveWindow* w = course.forms.window(page.toStdString());
        for (auto* button : w->client()->findChildren<QAbstractButton*>()) {
            if (!button->isCheckable())
                continue;
            button->click();
            settle();
            compare(button->accessibleName());
            course.forms.sharpPictures()->waitForDrawing();
            settle();
            compare(button->accessibleName() + QStringLiteral(", drawn"));
        }
        QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
    }

    // The first paint after a step does not wait for the text: the old pixels stand in, and the
    // labels paint themselves again when the sharp text is there.
    void aStepPaintsTheOldPixelsUntilTheTextIsDrawn()
    {
        Course course;
        openPage(course.forms, "frmPR02");
        settle();
        course.forms.setPageZoom(PageZoom::fixed(2.0));
        settle(); // the step laid out and painted: the text asked for
        // Painted again before anything drawn can have come in.
        course.main->repaint();
        const QImage first = shot(course.main, 1);
        QVERIFY2(!differences(first, straightShot(course.main, 1)).isEmpty(), "the first paint drew the text at once");

        course.forms.sharpPictures()->waitForDrawing();
        settle();
        // What the window shows, as painted by itself.
        const QImage onScreen = course.main->screen()->grabWindow(course.main->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(differences(onScreen, straightShot(course.main, 1)), QString());
    }

    // What the labels held goes with the page; at 400 % the largest card holds a bounded amount.
    void keptPixelsGoWithThePage()
    {
        Course course;
        course.forms.setPageZoom(PageZoom::fixed(4.0));
        const qint64 before = captionPixelsBytes();
        for (const char* page : {"frmPR02", "frmPR53_56", "FrmIF开关量输入"}) {
            openPage(course.forms, page);
            settle();
            shot(course.main, 1);
            course.forms.sharpPictures()->waitForDrawing();
            settle();
            const qint64 held = captionPixelsBytes() - before;
            QVERIFY(held > 0);
            qInfo("%s at 400 %%: %.1f MB of caption pixels", page, held / 1048576.0);
            closePage(course.forms, page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCOMPARE(captionPixelsBytes(), before);
        }
    }
};

QTEST_MAIN(CaptionPixelsTest)
#include "test_caption_pixels.moc"
