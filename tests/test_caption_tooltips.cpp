// A caption cut off at its control's edge can be read whole in a tooltip; one that shows whole
// has none. The close button, a bare picture, says what it does.
#include "model/control_kinds.h"
#include "model/control_widgets.h"
#include "pages/course_page.h"
#include "shell/course.h"

#include <QTest>

#include <memory>

using namespace sc;

Q_DECLARE_METATYPE(Control)

namespace {

// One control built alone at its stored size, the way the page renderer builds it.
struct Built {
    explicit Built(const Control& c) : control(c)
    {
        BuildContext context{window, metrics, [](const Control&, const char*) {}, {}, {}};
        widget = controlKind(control.kind).build(context, control, &parent);
        applyCommonProperties(metrics, control, widget);
        widget->move(0, 0);
        parent.resize(widget->size());
        parent.show(); // a widget learns its size when shown
    }
    Control control;
    WindowDescription window;
    WindowMetrics metrics{96};
    QWidget parent;
    QWidget* widget = nullptr;
};

} // namespace

class CaptionTooltipsTest : public QObject {
    Q_OBJECT
private slots:
    void tooltipWhereCutOff_data()
    {
        QTest::addColumn<Control>("control");
        QTest::addColumn<QString>("tooltip");
        const Font body = songti(24, Bold);
        QTest::newRow("a label that shows its whole caption")
            << Label("L", 0, 0, 3000, 615, "伺服驱动器", body, 0) << QString();
        QTest::newRow("a Latin word wider than the label")
            << Label("L", 0, 0, 1200, 615, "S-RDY+S-RDY-", body, 0) << u"S-RDY+S-RDY-"_qs;
        QTest::newRow("lines below the bottom edge")
            << Label("L", 0, 0, 1500, 615, "伺服驱动器通电前", body, 0) << u"伺服驱动器通电前"_qs;
        QTest::newRow("the tooltip keeps the line break, not the private-use marks")
            << Label("L", 0, 0, 1500, 615, "1\uE775一\r\n二", body, 0) << u"1一\n二"_qs;
        QTest::newRow("only blank marks below the bottom edge")
            << Label("L", 0, 0, 1500, 615, "伺服\uE12F\uE12F\uE12F\uE12F", body, 0) << QString();
        QTest::newRow("spaces hanging past the right edge")
            << Label("L", 0, 0, 1500, 615, "伺服                ", body, 0) << QString();
        QTest::newRow("an option caption cut at the button's edge")
            << OptionButton({"Option1", 0}, 0, 0, 1695, 495, "ALM+ALM-", body, 4) << u"ALM+ALM-"_qs;
        QTest::newRow("an option caption that fits")
            << OptionButton({"Option1", 0}, 0, 0, 1695, 495, "ALM", body, 4) << QString();
        QTest::newRow("a frame caption longer than the frame")
            << Frame({"Frame1", 0}, 0, 0, 1200, 1200, "BRK-OFF+ BRK-OFF-", body, 1, {}) << u"BRK-OFF+ BRK-OFF-"_qs;
        QTest::newRow("a frame caption that fits")
            << Frame({"Frame1", 0}, 0, 0, 6000, 1200, "BRK-OFF+ BRK-OFF-", body, 1, {}) << QString();
        QTest::newRow("the close button") << CloseButton(0, 0, 0) << u"关闭"_qs;
    }
    void tooltipWhereCutOff()
    {
        QFETCH(Control, control);
        QFETCH(QString, tooltip);
        const Built built(control);
        QCOMPARE(built.widget->toolTip(), tooltip);
    }

    // On the output signal page the signal pairs joined without a space are cut off; the single
    // names beside them show whole.
    void outputSignalOptions()
    {
        Forms forms(courseWindows());
        forms.show("MDIForm1");
        LiveWindow* page = forms.show("FrmIF开关量输出");
        QVERIFY(page);
        QStringList cut, whole;
        for (int i = 0; i <= 10; ++i)
            if (auto* option = qobject_cast<QAbstractButton*>(page->control("Option1", i)))
                (option->toolTip().isEmpty() ? whole : cut) << option->text();
        QCOMPARE(cut, (QStringList{u"ALM+ALM-"_qs, u"S-RDY+S-RDY-"_qs, u"BRK-OFF+BRK-OFF-"_qs, u"COIN+COIN-"_qs}));
        QCOMPARE(whole, (QStringList{u"ZSP"_qs, u"TLC"_qs, u"显示线路图"_qs}));
    }
};

QTEST_MAIN(CaptionTooltipsTest)
#include "test_caption_tooltips.moc"
