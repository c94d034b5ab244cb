// Page zoom, fit and scrolling: every control placed again at the zoom and back exactly at the
// stored size, fit filling the page area without scroll bars, scroll bars only where the content
// passes the page area, the learner's keys and the setting that outlives a run.
#include "model/appearance.h"
#include "model/control_kinds.h"
#include "model/control_widgets.h"
#include "model/forms.h"
#include "model/page_viewport.h"
#include "shell/course.h"
#include "pages/course_page.h"
#include "pages/page_lifecycle.h"
#include "shell/zoom_keys.h"
#include "shell/zoom_levels.h"
#include "support/page_table.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace sc;

namespace {

// The main form is stored as maximized, and Fixture restores and resizes it so the page area has a
// known size.
WindowDescription mainForm()
{
    WindowDescription w;
    w.name = "Main";
    w.kind = WindowKind::MDIForm;
    w.caption = "Main";
    w.windowState = WindowState::Maximized;
    // The client size is given in twips, like every position in these descriptions.
    w.clientWidth = 4680;
    w.clientHeight = 3195;
    return w;
}

// A small page (its content ends at 9000 x 6000 twips, 600 x 400 pixels) and a tall one whose
// last option lies far below any page area.
std::vector<WindowDescription> catalogue()
{
    // At 96 dpi, 15 twips make one pixel, so content ending at 9000 x 6000 twips is 600 x 400 px.
    // Label1(1) is hidden so the zoom test can show that zooming leaves it hidden.
    auto small = Page("Small", "Small", "", 9000, 6000, rgb(255, 255, 255),
                      {
                          CloseButton(8000, 120, 0),
                          Label({"Label1", 0}, 300, 300, 3000, 615, "伺服驱动器 SPR端", heiti(15, Bold), 1),
                          Line("Line1", 300, 1200, 6000, 1200, 3),
                          Frame("Frame1", 300, 1500, 4000, 2000, "group", songti(12, Regular), 2,
                                {
                                    OptionButton({"Option1", 0}, 120, 300, 3000, 400, "one", songti(12, Regular), 3),
                                    OptionButton({"Option1", 1}, 120, 900, 3000, 400, "two", songti(12, Regular), 4),
                                }),
                          Label({"Label1", 1}, 300, 4000, 3000, 615, "hidden", songti(12, Regular), 5).hidden(),
                      });
    // Option1(1) is at 20000 twips, about 1333 px down at 96 dpi. That is below the page area the
    // Fixture makes, so Tall always needs vertical scrolling at the stored size.
    auto tall = Page("Tall", "Tall", "", 9000, 6000, rgb(255, 255, 255),
                     {
                         CloseButton(8000, 120, 0),
                         OptionButton({"Option1", 0}, 300, 600, 3000, 400, "top", songti(12, Regular), 1),
                         OptionButton({"Option1", 1}, 300, 20000, 3000, 400, "far below", songti(12, Regular), 2),
                     });
    return {mainForm(), small, tall};
}

struct Fixture {
    // The window state is cleared first because a maximized window would not take the requested
    // size.
    explicit Fixture(QSize screen = {1024, 768}) : forms(catalogue())
    {
        main = forms.show("Main")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(screen);
        settle();
    }
    LiveWindow* open(const char* page)
    {
        LiveWindow* w = forms.show(page);
        settle();
        return w;
    }
    // processEvents runs three times so that events posted while earlier ones are handled are
    // delivered too.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    // The test looks up the PageViewport inside the page's frame rather than holding it, so
    // callers fetch it again after opening a page.
    PageViewport* viewport(const char* page) const
    {
        return forms.window(page)->frame()->findChild<PageViewport*>();
    }
    Forms forms;
    QWidget* main = nullptr;
};

// Where every control of a window stands, with its font size: what a zoom changes.
QMap<QString, QPair<QRect, qreal>> placement(LiveWindow* w)
{
    // Entries are keyed by full name, such as "Label1(0)" or "Line1". Controls without a widget
    // are left out, so two maps compare only what is shown.
    QMap<QString, QPair<QRect, qreal>> all;
    forEachControl(w->description().controls, [&](const Control& c, const Control*) {
        if (QWidget* widget = w->control(c.name, c.index))
            all.insert(QString::fromStdString(c.fullName().text()), {widget->geometry(), widget->font().pointSizeF()});
    });
    return all;
}

} // namespace

class PageZoomTest : public QObject {
    Q_OBJECT
private slots:
    void stepsGoFromWhatIsShown_data()
    {
        QTest::addColumn<double>("shown");
        QTest::addColumn<int>("above");
        QTest::addColumn<int>("below");
        // zoomLevelAbove and zoomLevelBelow give the nearest step above and the nearest step below
        // what is shown. 1.37 lies between 125 and 150. 1.496 counts as 150, so its step above is
        // 175. Values outside the range stop at 50 and at 400.
        QTest::newRow("stored size") << 1.0 << 110 << 90;
        QTest::newRow("a fitted 137 %") << 1.37 << 150 << 125;
        QTest::newRow("a fitted 149.6 % counts as 150") << 1.496 << 175 << 125;
        QTest::newRow("smallest step") << 0.5 << 67 << 50;
        QTest::newRow("largest step") << 4.0 << 400 << 300;
        QTest::newRow("fitted below the smallest") << 0.3 << 50 << 50;
        QTest::newRow("fitted above the largest") << 5.2 << 400 << 400;
    }
    void stepsGoFromWhatIsShown()
    {
        QFETCH(double, shown);
        QFETCH(int, above);
        QFETCH(int, below);
        QCOMPARE(zoomLevelAbove(shown), above);
        QCOMPARE(zoomLevelBelow(shown), below);
    }

    void settingReadsBackOrFallsBackToStoredSize_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fit");
        QTest::addColumn<double>("factor");
        QTest::newRow("fit") << "fit" << true << 1.0;
        QTest::newRow("a step") << "150" << false << 1.5;
        QTest::newRow("the largest") << "400" << false << 4.0;
        QTest::newRow("nothing stored yet") << "" << false << 1.0;
        QTest::newRow("not a number") << "big" << false << 1.0;
        QTest::newRow("too large") << "9999" << false << 1.0;
        QTest::newRow("too small") << "10" << false << 1.0;
    }
    void settingReadsBackOrFallsBackToStoredSize()
    {
        QFETCH(QString, text);
        QFETCH(bool, fit);
        QFETCH(double, factor);
        // Empty, non-numeric and out-of-range text all fall back to the stored size, with fit off
        // and a factor of 1.0.
        const PageZoom zoom = zoomFromSetting(text);
        QCOMPARE(zoom.fit, fit);
        QCOMPARE(zoom.factor, factor);
        // The round trip is checked only for text that zoomSetting writes back unchanged, so the
        // fallback rows are not expected to reproduce their text.
        if (text == zoomSetting(zoom))
            QCOMPARE(zoomFromSetting(zoomSetting(zoom)), zoom);
    }

    void zoomPlacesEveryControlAgainAndReturnsExactly()
    {
        Fixture f;
        LiveWindow* page = f.open("Small");
        const auto stored = placement(page);
        // The option is set before zooming so the test can show that a zoom leaves the learner's
        // state alone.
        page->setValue("Option1", 1, 1);

        f.forms.setPageZoom(PageZoom::fixed(2.0));
        const auto zoomed = placement(page);
        // At factor 2, 300 twips become 20 px and then 40 px, and 3000 x 615 twips become 400 x 82
        // px, giving (40, 40, 400, 82).
        QCOMPARE(zoomed["Label1(0)"].first, twipsRect(300, 300, 3000, 615, 96, 2.0));
        QCOMPARE(zoomed["Label1(0)"].second, 2 * stored["Label1(0)"].second);
        // Option1(0) is placed relative to its Frame1 parent, so 120, 300 twips gives (16, 40)
        // inside the frame.
        QCOMPARE(zoomed["Option1(0)"].first, twipsRect(120, 300, 3000, 400, 96, 2.0)); // inside its frame
        QCOMPARE(zoomed["Line1"].first.height(), 6); // BorderWidth 3, twice as wide
        QCOMPARE(zoomed["Command1"].first.size(), QSize(82, 50));
        // What the learner did stays as it was.
        QCOMPARE(page->value("Option1", 1), 1);
        QVERIFY(!page->visible("Label1", 1));

        f.forms.setPageZoom(PageZoom::fixed(1.0));
        // Going back to 1.0 must restore every rectangle and font size exactly, with no rounding
        // drift from the round trip through 2.0.
        QCOMPARE(placement(page), stored);
    }

    void aPageOpenedLaterTakesTheZoom()
    {
        Fixture f;
        f.forms.setPageZoom(PageZoom::fixed(1.5));
        LiveWindow* page = f.open("Small");
        // At 1.5, 300 twips (20 px) become 30 px, and zoomOf reports the factor the page was
        // given.
        QCOMPARE(page->control("Label1", 0)->geometry(), twipsRect(300, 300, 3000, 615, 96, 1.5));
        QCOMPARE(f.forms.zoomOf("Small"), 1.5);
    }

    void labelsAreLaidOutAfreshAtTheZoom()
    {
        Fixture f;
        LiveWindow* page = f.open("Small");
        auto* label = static_cast<LabelWidget*>(page->control("Label1", 0));
        const QStringList stored = label->lines();
        f.forms.setPageZoom(PageZoom::fixed(2.0));
        // The label was made with heiti(15, Bold), so a factor of 2 gives 30 points.
        QCOMPARE(label->font().pointSizeF(), 30.0);
        QCOMPARE(label->lines(), stored); // twice the font in twice the width: the same breaks
    }

    void fitFillsThePageAreaWithoutScrollBarsAndFollowsItsSize_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::newRow("large screen") << QSize(1900, 1000);
        QTest::newRow("small screen") << QSize(500, 400);
    }
    void fitFillsThePageAreaWithoutScrollBarsAndFollowsItsSize()
    {
        QFETCH(QSize, screen);
        Fixture f(screen);
        f.forms.setPageZoom(PageZoom::fitted());
        f.open("Small");
        PageViewport* v = f.viewport("Small");
        // The page fits when it is inside the viewport's room at the current factor, comes within
        // 2 px of filling at least one dimension, and shows no scroll bar.
        const auto fits = [v] {
            const QSize room = v->maximumViewportSize();
            const QSize whole(twipsToPx(9000, 96, v->factor()), twipsToPx(6000, 96, v->factor()));
            return whole.width() <= room.width() && whole.height() <= room.height()
                && (room.width() - whole.width() <= 2 || room.height() - whole.height() <= 2)
                && !v->horizontalScrollBar()->isVisible() && !v->verticalScrollBar()->isVisible();
        };
        QVERIFY(fits());
        const double before = v->factor();
        // Shrinking the main window to three quarters must lower the fitted factor, so fit follows
        // the size of the page area.
        f.main->resize(screen * 3 / 4);
        Fixture::settle();
        QVERIFY(v->factor() < before);
        QVERIFY(fits());
    }

    void scrollBarsOnlyWhereContentPassesThePageArea()
    {
        Fixture f;
        f.open("Small");
        f.open("Tall");
        PageViewport* small = f.viewport("Small");
        PageViewport* tall = f.viewport("Tall");
        // show brings Small back to the front after Tall was opened over it.
        f.forms.show("Small");
        Fixture::settle();
        QVERIFY(!small->verticalScrollBar()->isVisible());
        QVERIFY(!small->horizontalScrollBar()->isVisible());
        // Large enough, the small page passes the area too.
        f.forms.setPageZoom(PageZoom::fixed(3.0));
        Fixture::settle();
        QVERIFY(small->verticalScrollBar()->isVisible());
        f.forms.setPageZoom(PageZoom::fixed(1.0));
        f.forms.show("Tall");
        Fixture::settle();
        QVERIFY(tall->verticalScrollBar()->isVisible());
        // Tall is no wider than Small, so only its height needs a bar.
        QVERIFY(!tall->horizontalScrollBar()->isVisible());
    }

    void keysAndFocusReachWhatIsOutOfView()
    {
        Fixture f;
        LiveWindow* page = f.open("Tall");
        PageViewport* v = f.viewport("Tall");
        QScrollBar* bar = v->verticalScrollBar();
        QCOMPARE(bar->value(), 0); // opening does not scroll to the first focus
        QWidget* top = page->control("Option1", 0);
        QTest::keyClick(top, Qt::Key_PageDown);
        // PageDown moves by one page step, limited to the bar's maximum.
        QCOMPARE(bar->value(), std::min(bar->pageStep(), bar->maximum()));
        QTest::keyClick(top, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(bar->value(), bar->maximum());
        QTest::keyClick(top, Qt::Key_Home, Qt::ControlModifier);
        QCOMPARE(bar->value(), 0);
        // The arrow to the option far below (the arrows stay with the option group): it comes into view.
        top->setFocus();
        QTest::keyClick(top, Qt::Key_Down);
        QWidget* far = page->control("Option1", 1);
        QVERIFY(far->hasFocus());
        // The far option's rectangle is mapped into viewport coordinates, and the whole of it must
        // be in view.
        const QRect shown = QRect(far->mapTo(v->viewport(), QPoint(0, 0)), far->size());
        QVERIFY(v->viewport()->rect().contains(shown));
    }

    // The wheel scrolls the page wherever the pointer is on it, over a control as over the page's
    // background; Ctrl with the wheel stays the zoom's, over a control too.
    void theWheelScrollsOverControlsToo_data()
    {
        QTest::addColumn<bool>("overControl");
        QTest::addColumn<bool>("ctrl");
        QTest::newRow("background") << false << false;
        QTest::newRow("option") << true << false;
        QTest::newRow("Ctrl, option") << true << true;
    }
    void theWheelScrollsOverControlsToo()
    {
        QFETCH(bool, overControl);
        QFETCH(bool, ctrl);
        // A temporary INI file keeps the user's real settings out of the test.
        QTemporaryDir dir;
        QSettings settings(dir.filePath("zoom.conf"), QSettings::IniFormat);
        Fixture f;
        ZoomKeys keys(f.forms, settings); // there before any page, as in the course
        LiveWindow* page = f.open("Tall");
        QScrollBar* bar = f.viewport("Tall")->verticalScrollBar();
        QWidget* target = overControl ? page->control("Option1", 0) : page->client();
        // A delta of -120 is one notch of the wheel turned down.
        QWheelEvent down(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, -120), Qt::NoButton,
                         ctrl ? Qt::ControlModifier : Qt::NoModifier, Qt::NoScrollPhase, false);
        // As from the mouse (only such a wheel goes on to the parents), delivered as QTest does.
        QSpontaneKeyEvent::setSpontaneous(&down);
        qApp->notify(target, &down);
        if (ctrl) {
            // Ctrl with the wheel turned down steps the zoom down from 1.0 to zoomLevelBelow(1.0),
            // and the page does not scroll.
            QCOMPARE(f.forms.pageZoom(), PageZoom::fixed(zoomLevelBelow(1.0) / 100.0));
            QCOMPARE(bar->value(), 0);
        } else {
            QCOMPARE(f.forms.pageZoom(), PageZoom::fixed(1.0));
            // Without Ctrl, the page scrolls and the zoom stays at 1.0.
            QVERIFY(bar->value() > 0);
        }
    }

    void keysWheelAndSettingAcrossARestart()
    {
        QTemporaryDir dir;
        QSettings settings(dir.filePath("zoom.conf"), QSettings::IniFormat);
        Fixture f;
        LiveWindow* page = f.open("Small");
        QWidget* target = page->control("Command1");
        {
            ZoomKeys keys(f.forms, settings);
            QCOMPARE(f.forms.pageZoom(), PageZoom::fixed(1.0)); // nothing stored: the stored size
            struct Step {
                Qt::Key key;
                Qt::KeyboardModifiers mods;
                PageZoom expected;
            };
            // Starting from 1.0, the keys walk 110, 125, 150, back to 125, then the stored size. A
            // plain = is ignored, and Ctrl+9 switches to fit.
            const Step steps[] = {
                {Qt::Key_Equal, Qt::ControlModifier, PageZoom::fixed(1.1)},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, PageZoom::fixed(1.25)},
                {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, PageZoom::fixed(1.5)},
                {Qt::Key_Minus, Qt::ControlModifier, PageZoom::fixed(1.25)},
                {Qt::Key_0, Qt::ControlModifier, PageZoom::fixed(1.0)},
                {Qt::Key_Equal, Qt::NoModifier, PageZoom::fixed(1.0)}, // not a zoom key
                {Qt::Key_9, Qt::ControlModifier, PageZoom::fitted()},
            };
            for (const auto& s : steps) {
                QTest::keyClick(target, s.key, s.mods);
                QCOMPARE(f.forms.pageZoom(), s.expected);
            }
            // From a fitted page, a step goes from the zoom it is shown at.
            const int above = zoomLevelAbove(f.forms.zoomOf("Small"));
            // A delta of +120 with Ctrl zooms in by one step.
            QWheelEvent notch(QPointF(5, 5), QPointF(5, 5), {}, QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(target, &notch);
            QCOMPARE(f.forms.pageZoom(), PageZoom::fixed(above / 100.0));
            // This run ends fitted, and keys is destroyed at the closing brace.
            QTest::keyClick(target, Qt::Key_9, Qt::ControlModifier);
        }
        // The next run starts where this one ended.
        f.forms.setPageZoom({});
        ZoomKeys again(f.forms, settings);
        QCOMPARE(f.forms.pageZoom(), PageZoom::fitted());
    }

    // A 1366 x 768 screen at 150 % leaves about 911 x 480 pixels to the main window. At the stored
    // size every control of every page can be scrolled into view, and a click there reaches it;
    // with fit, every control is in view as the page opens.
    void everyControlOfEveryPageCanBeReachedAndClicked_data()
    {
        QTest::addColumn<bool>("fit");
        QTest::newRow("stored size, scrolling") << false;
        QTest::newRow("fit") << true;
    }
    void everyControlOfEveryPageCanBeReachedAndClicked()
    {
        QFETCH(bool, fit);
        // This case uses the real course windows and their bound handlers, not the small
        // catalogue.
        Forms forms(courseWindows());
        bindCourse(forms);
        QWidget* main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        // 911 x 480 is the room described above for a 1366 x 768 screen at 150 %.
        main->resize(911, 480);
        forms.setPageZoom(fit ? PageZoom::fitted() : PageZoom::fixed(1.0));
        for (const auto& row : pageTable) {
            const std::string page(row.page);
            openPage(forms, page);
            Fixture::settle();
            LiveWindow* w = forms.window(page);
            auto* v = w->frame()->findChild<PageViewport*>();
            QWidget* client = w->client();
            forEachControl(w->description().controls, [&](const Control& c, const Control*) {
                QWidget* widget = w->control(c.name, c.index);
                const ControlKindRow& kindRow = controlKind(c.kind);
                // Controls without a widget, controls hidden within the page, and kinds with line
                // ends are skipped.
                if (!widget || !widget->isVisibleTo(client) || kindRow.has(property::lineEnds))
                    return;
                const QString name = QString::fromUtf8(row.page.data(), row.page.size()) + ' ' + QString::fromStdString(c.fullName().text());
                // The part of it that lies on the page (a picture may start above the page's top).
                const QRect onPage = QRect(widget->mapTo(client, QPoint(0, 0)), widget->size()) & client->rect();
                QVERIFY2(!onPage.isEmpty(), qPrintable(name));
                if (!fit)
                    v->ensureVisible(onPage.center().x(), onPage.center().y(), onPage.width() / 2, onPage.height() / 2);
                const QRect shown(client->mapTo(v->viewport(), onPage.topLeft()), onPage.size());
                if (fit)
                    QVERIFY2(v->viewport()->rect().contains(shown), qPrintable(name));
                else
                    QVERIFY2(v->viewport()->rect().contains(shown.center()), qPrintable(name));
                // Only kinds that take focus and raise Click are clicked.
                if (!kindRow.takesFocus || !kindRow.raises("Click"))
                    return;
                QWidget* hit = v->viewport()->childAt(shown.center());
                // childAt may return a widget nested inside the control, and that counts as
                // hitting it.
                QVERIFY2(hit == widget || widget->isAncestorOf(hit), qPrintable(name));
                // What keeps a value (a box, an option) takes it from the click.
                if (auto* toggle = qobject_cast<QAbstractButton*>(widget); toggle && toggle->isCheckable()) {
                    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(v->viewport(), shown.center()));
                    QVERIFY2(w->value(c.name, c.index) == 1, qPrintable(name));
                    // Boxes that are not auto-exclusive are cleared again. Options are left set
                    // because they are exclusive within their group.
                    if (!toggle->autoExclusive())
                        w->setValue(c.name, c.index, 0);
                }
            });
            closePage(forms, page);
            // Deferred deletes are flushed so the closed page's widgets are gone before the next
            // page opens.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // The accessible tree of every page names the same controls, in the same roles, at any zoom.
    void accessibilityIsTheSameAtEveryZoom()
    {
        Forms forms(courseWindows());
        bindCourse(forms);
        QWidget* main = forms.show("MDIForm1")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
        const auto tree = [&forms](const std::string& page) {
            QStringList names;
            LiveWindow* w = forms.window(page);
            forEachControl(w->description().controls, [&](const Control& c, const Control*) {
                QWidget* widget = w->control(c.name, c.index);
                if (!widget)
                    return;
                // A widget without an accessible interface is listed with role -1 and an empty
                // name, so such a change still shows up in the comparison.
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(widget);
                names << QStringLiteral("%1 %2 %3").arg(QString::fromStdString(c.fullName().text()))
                              .arg(a ? int(a->role()) : -1)
                              .arg(a ? a->text(QAccessible::Name) : QString());
            });
            return names;
        };
        for (const auto& row : pageTable) {
            const std::string page(row.page);
            // The default PageZoom is set before each page opens, so the first tree is taken at
            // the stored size.
            forms.setPageZoom({});
            openPage(forms, page);
            const QStringList stored = tree(page);
            for (const PageZoom zoom : {PageZoom::fixed(0.5), PageZoom::fixed(2.0), PageZoom::fitted()}) {
                forms.setPageZoom(zoom);
                // Every other zoom, fit included, must produce the same list of names, roles and
                // texts.
                QCOMPARE(tree(page), stored);
            }
            closePage(forms, page);
        }
    }
};

// QTEST_MAIN creates the QApplication that Fixture and the widgets need.
QTEST_MAIN(PageZoomTest)
#include "test_page_zoom.moc"
