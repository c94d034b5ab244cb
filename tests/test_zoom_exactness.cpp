// What a zoom or a screen scale must not change: every caption keeps the lines of its stored size
// and is not cut where it is whole at the stored size, bold stays as heavy, a page opens at its
// start, and the title screen fills the screen with its picture scaled as one.
#include "model/appearance.h"
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/forms.h"
#include "model/label_layout.h"
#include "model/page_viewport.h"
#include "pages/page_lifecycle.h"
#include "shell/course.h"
#include "shell/dialog_fit.h"
#include "shell/help_window.h"
#include "shell/zoom_indicator.h"
#include "shell/zoom_keys.h"
#include "shell/zoom_levels.h"
#include "support/page_table.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace sc;

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// The course's main window at a screen's size, with nothing open.
struct Course {
    explicit Course(QSize screen = {800, 600})
    {
        bindCourse(forms);
        main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(screen);
        settle();
    }
    LiveWindow* open(const std::string& page)
    {
        openPage(forms, page);
        settle();
        return forms.window(page);
    }
    void close(const std::string& page)
    {
        closePage(forms, page);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    Forms forms{courseWindows()};
    QWidget* main = nullptr;
};

// Every caption of a page as set now: its lines, and whether it reads as cut off (its tooltip).
QMap<QString, QString> captions(LiveWindow* w)
{
    QMap<QString, QString> all;
    forEachControl(w->description().controls, [&](const Control& c, const Control*) {
        QWidget* widget = w->control(c.name, c.index);
        QStringList lines;
        if (auto* label = dynamic_cast<LabelWidget*>(widget))
            lines = label->lines();
        else if (auto* toggle = dynamic_cast<ToggleWidget*>(widget))
            lines = toggle->shownLines();
        else
            return;
        all.insert(QString::fromStdString(c.fullName().text()),
                   lines.join(QLatin1Char('|')) + (widget->toolTip().isEmpty() ? QString() : QStringLiteral(" [cut]")));
    });
    return all;
}

// Ink of a dark caption on a light ground per unit of the label's area.
double inkDensity(const QImage& image)
{
    double ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += 1.0 - qGray(image.pixel(x, y)) / 255.0;
    return ink / (double(image.width()) * image.height());
}

} // namespace

class ZoomExactnessTest : public QObject {
    Q_OBJECT
private slots:
    // Hidden explanation lines are set too, so every interactive state's captions are covered.
    void everyCaptionKeepsItsStoredLinesAtEveryZoom()
    {
        Course course;
        std::vector<double> factors;
        for (const int percent : zoomLevels)
            factors.push_back(percent / 100.0);
        factors.insert(factors.end(), {0.93, 1.34}); // fitted on a 1366 x 768 screen at 150 % and on 1920 x 1080
        QStringList differing;
        for (const auto& row : pageTable) {
            course.forms.setPageZoom({});
            LiveWindow* w = course.open(row.page);
            const QMap<QString, QString> stored = captions(w);
            // The lines the exporter reads are those the desktop shows at the stored size.
            forEachControl(w->description().controls, [&](const Control& c, const Control*) {
                if (auto* label = dynamic_cast<LabelWidget*>(w->control(c.name, c.index)))
                    QCOMPARE(label->lines(), labelLines(c));
            });
            for (const double f : factors) {
                course.forms.setPageZoom(PageZoom::fixed(f));
                const QMap<QString, QString> zoomed = captions(w);
                for (auto it = stored.begin(); it != stored.end(); ++it)
                    if (zoomed.value(it.key()) != it.value())
                        differing << QStringLiteral("%1 %2 at %3: %4, stored %5")
                                         .arg(QString::fromStdString(row.page), it.key()).arg(f)
                                         .arg(zoomed.value(it.key()), it.value());
            }
            course.close(row.page);
        }
        QVERIFY2(differing.isEmpty(), qPrintable(differing.join(QLatin1Char('\n'))));
    }

    // The two captions that lost their second half at the first zoom step.
    void signalTitlesStayOnOneLine_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<double>("factor");
        for (const double f : {1.1, 0.65, 1.2, 1.7, 0.93}) {
            QTest::addRow("input %.2f", f) << u"FrmIF开关量输入"_qs << u"开关量信号输入："_qs << f;
            QTest::addRow("output %.2f", f) << u"FrmIF开关量输出"_qs << u"开关量信号输出："_qs << f;
        }
    }
    void signalTitlesStayOnOneLine()
    {
        QFETCH(QString, page);
        QFETCH(QString, title);
        QFETCH(double, factor);
        Course course;
        course.forms.setPageZoom(PageZoom::fixed(factor));
        LiveWindow* w = course.open(page.toStdString());
        bool found = false;
        forEachControl(w->description().controls, [&](const Control& c, const Control*) {
            auto* label = dynamic_cast<LabelWidget*>(w->control(c.name, c.index));
            if (label && QString::fromStdString(c.caption) == title) {
                found = true;
                QCOMPARE(label->lines(), QStringList{title});
                QVERIFY(label->toolTip().isEmpty());
            }
        });
        QVERIFY(found);
    }

    // Large glyphs are drawn as outlines; a bold caption keeps its weight there, on a label and
    // in a frame's top edge (the signal pages' frames have 36-point bold captions).
    void boldKeepsItsInkAtLargeSizes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("factor");
        for (const QString& kind : {u"label"_qs, u"frame"_qs})
            for (const double f : {1.5, 3.0}) {
                QTest::addRow("%s 黑体 at %.0f %%", qPrintable(kind), f * 100) << kind << u"黑体"_qs << f;
                QTest::addRow("%s 宋体 at %.0f %%", qPrintable(kind), f * 100) << kind << u"宋体"_qs << f;
            }
    }
    void boldKeepsItsInkAtLargeSizes()
    {
        QFETCH(QString, kind);
        QFETCH(QString, face);
        QFETCH(double, factor);
        const Font font = face == u"黑体" ? heiti(36, Bold) : songti(36, Bold);
        const Control c = kind == u"label"
            ? Label("Label1", 0, 0, 4800, 900, "控制方式选择", font, 0).fore(rgb(0, 0, 0)).back(rgb(255, 255, 255))
            : Frame({"Frame1", 0}, 0, 0, 6000, 1500, "控制方式选择", font, 0, {}).fore(rgb(0, 0, 0)).back(rgb(255, 255, 255));
        const auto ink = [&](double f) {
            QWidget parent;
            setZoomOf(&parent, f);
            QWidget* widget = kind == u"label" ? static_cast<QWidget*>(new LabelWidget(c, 96, &parent))
                                               : new FrameWidget(c, &parent);
            applyCommonProperties(WindowMetrics(96, f), c, widget);
            const QImage picture = widget->grab().toImage();
            if (kind == u"label")
                return inkDensity(picture);
            // The caption's band on the top edge, which the frame's own lines do not cross.
            const QFontMetrics fm(widget->font());
            return inkDensity(picture.copy(9, 0, fm.horizontalAdvance(QString::fromStdString(c.caption)), fm.height()));
        };
        const double stored = ink(1.0), zoomed = ink(factor);
        QVERIFY2(std::abs(zoomed - stored) <= 0.1 * stored,
                 qPrintable(QStringLiteral("ink %1 at the zoom, %2 stored").arg(zoomed).arg(stored)));
    }

    // A zoomed page larger than the page area opens at its top-left corner, though its first
    // focused control (the close button at the right edge) lies out of view.
    void aPageOpensAtItsStart_data()
    {
        QTest::addColumn<double>("factor");
        QTest::newRow("110 %") << 1.1;
        QTest::newRow("200 %") << 2.0;
        QTest::newRow("400 %") << 4.0;
    }
    void aPageOpensAtItsStart()
    {
        QFETCH(double, factor);
        Course course;
        course.forms.setPageZoom(PageZoom::fixed(factor));
        for (const auto& row : pageTable) {
            LiveWindow* w = course.open(row.page);
            auto* v = w->frame()->findChild<PageViewport*>();
            QVERIFY(v);
            QVERIFY2(v->horizontalScrollBar()->value() == 0 && v->verticalScrollBar()->value() == 0,
                     qPrintable(QStringLiteral("%1 opens at %2, %3").arg(QString::fromStdString(row.page))
                                    .arg(v->horizontalScrollBar()->value()).arg(v->verticalScrollBar()->value())));
            course.close(row.page);
        }
    }

    // The help window within the screen's work area, title bar and border included.
    void theHelpWindowFitsTheScreen_data()
    {
        QTest::addColumn<QRect>("available");
        QTest::newRow("1366 x 768 at 150 %, a panel at the top") << QRect(0, 24, 911, 488);
        QTest::newRow("1366 x 768 at 200 %") << QRect(0, 0, 683, 360);
        QTest::newRow("a second screen to the right") << QRect(1920, 0, 683, 384);
        QTest::newRow("room to spare") << QRect(0, 0, 1920, 1040);
    }
    void theHelpWindowFitsTheScreen()
    {
        QFETCH(QRect, available);
        const QSize wanted(560, 520);
        const QRect inner = fittedDialogGeometry(wanted, available);
        const QRect whole = inner.adjusted(-dialogDecoration.width() / 2, -(dialogDecoration.height() - dialogDecoration.width() / 2),
                                           dialogDecoration.width() / 2, dialogDecoration.width() / 2);
        QVERIFY2(available.contains(whole), qPrintable(QStringLiteral("%1,%2 %3x%4").arg(whole.x()).arg(whole.y()).arg(whole.width()).arg(whole.height())));
        QCOMPARE(inner.size(), wanted.boundedTo(available.size() - dialogDecoration));
    }
    void theHelpWindowOpensWithinItsScreen()
    {
        QWidget* help = showHelpWindow();
        const QRect available = help->screen()->availableGeometry();
        QVERIFY(available.contains(help->geometry()));
        help->close();
    }

    // Each zoom change shows itself for a moment, named for screen readers.
    void theZoomShowsItself()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("zoom.conf")), QSettings::IniFormat);
        Course course;
        ZoomKeys keys(course.forms, settings);
        course.open("frmPR02");
        const auto indicator = [&course] { return course.main->findChild<QLabel*>(QStringLiteral("zoomIndicator")); };
        const struct {
            void (ZoomKeys::*key)();
            QString text;
        } steps[] = {
            {&ZoomKeys::zoomIn, u"110 %"_qs},
            {&ZoomKeys::zoomOut, u"100 %"_qs},
            {&ZoomKeys::zoomOut, u"90 %"_qs},
            {&ZoomKeys::resetZoom, u"100 %"_qs},
        };
        for (const auto& step : steps) {
            (keys.*step.key)();
            QVERIFY(indicator() && indicator()->isVisible());
            QCOMPARE(indicator()->text(), step.text);
            QCOMPARE(QAccessible::queryAccessibleInterface(indicator())->text(QAccessible::Name), step.text);
        }
        keys.fitZoom();
        QVERIFY(indicator()->text().startsWith(u"适合窗口 / Fit"_qs));
        QCOMPARE(indicator()->text(), zoomIndicatorText(PageZoom::fitted(), course.forms.shownZoom()));
        // It goes by itself.
        auto* timer = indicator()->findChild<QTimer*>();
        QVERIFY(timer && timer->isActive() && timer->isSingleShot());
        QCOMPARE(timer->interval(), zoomIndicatorMs);
        QVERIFY(QTest::qWaitFor([&] { return !indicator()->isVisible(); }, 5000));
    }
};

QTEST_MAIN(ZoomExactnessTest)
#include "test_zoom_exactness.moc"
