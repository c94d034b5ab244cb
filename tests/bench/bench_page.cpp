// How long a page of 40 labels and two large pictures takes to build, show and paint, and to
// repaint once shown. Run: ./build/tests/bench_page (QT_QPA_PLATFORM=offscreen).
#include "model/forms.h"
#include "pages/course_page.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

// Label i sits at column i % 4 and row i / 4: label 5 is at x 120 + 2900 = 3020, y 600 + 720 =
// 1320. Odd labels are bold and the tab order runs 1 to 40. The two stretched pictures overlap, at
// x 120 and 6000, each 8070 wide.
std::vector<WindowDescription> catalogue()
{
    WindowDescription main;
    main.name = "Main";
    main.kind = WindowKind::MDIForm;
    main.windowState = WindowState::Maximized;
    std::vector<Control> controls{CloseButton(11160, 120, 0)};
    for (int i = 0; i < 40; ++i)
        controls.push_back(Label({"Label1", i}, 120 + (i % 4) * 2900, 600 + (i / 4) * 720, 2800, 615,
                                 "伺服驱动器 SPR端输入 0V 时电机不转动", heiti(21.75, i % 2 ? Bold : Regular), i + 1));
    controls.push_back(Image({"Image1", 0}, 120, 600, 8070, 9915, ":/assets/Frm编码器/Image1.bmp").stretched());
    controls.push_back(Image({"Image1", 1}, 6000, 600, 8070, 9915, ":/assets/frm主回路/Image1.bmp").stretched());
    return {main, Page("Bench", "Bench", "", 11880, 8880, rgb(255, 255, 255), controls)};
}

} // namespace

class PageBench : public QObject {
    Q_OBJECT
private slots:
    // The main window is shown and sized once, outside the loop. Each iteration shows, paints and
    // unloads the page, then flushes deferred deletes, so building and freeing it are paid every
    // time.
    void loadShowPaintUnload()
    {
        Forms forms(catalogue());
        QWidget* main = forms.show("Main")->frame();
        main->setWindowState(Qt::WindowNoState);
        main->resize(1024, 768);
        QBENCHMARK {
            LiveWindow* page = forms.show("Bench");
            page->frame()->grab();
            forms.unload("Bench");
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    // Only painting is measured: the page is built and painted once before the loop and stays
    // shown.
    void repaintShownPage()
    {
        Forms forms(catalogue());
        forms.show("Main")->frame()->resize(1024, 768);
        LiveWindow* page = forms.show("Bench");
        page->frame()->grab(); // the scaled pictures are cached from here on
        QBENCHMARK {
            page->frame()->grab();
        }
    }
};

QTEST_MAIN(PageBench)
#include "bench_page.moc"
