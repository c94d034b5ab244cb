// The four overview picture pages live in the course: the close button alone takes the focus, the
// pictures fill their boxes (cut off above the page where the box starts above it), the diagram's
// labels lie over its picture, and closing gives the menu item back.
#include "model/appearance.h"
#include "support/course_fixture.h"

#include <QApplication>
#include <QMainWindow>
#include <QTest>

using namespace sc;

namespace {

void addPages()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QRect>("pictureBox"); // pixels at 96 dpi, in the client area
    QTest::newRow("servo drive") << "FRM伺服驱动器" << "m伺服驱动器" << QRect(0, 0, 537, 577);
    QTest::newRow("servo motor") << "FRM伺服电机" << "M伺服电机" << QRect(0, 0, 593, 393);
    QTest::newRow("circuit overview") << "Frm电路概图" << "M概图" << QRect(0, -16, 793, 543);
    QTest::newRow("block diagram") << "Frm原理框图" << "原理框图" << QRect(24, 0, 794, 526);
}

} // namespace

class OverviewPicturePagesTest : public QObject {
    Q_OBJECT

private slots:
    void opensWithTheCloseButtonFocusedAndClosesFromIt_data() { addPages(); }
    void opensWithTheCloseButtonFocusedAndClosesFromIt()
    {
        QFETCH(QString, page);
        QFETCH(QString, item);
        sc::test::Course course;
        LiveWindow* w = course.open(item.toStdString(), page.toStdString());
        QVERIFY(w);
        QVERIFY(!course.itemEnabled(item.toStdString()));
        QWidget* close = w->control("Command1");
        QTRY_COMPARE(QApplication::focusWidget(), close);
        QTest::keyClick(close, Qt::Key_Tab); // the only stop in the tab order
        QCOMPARE(QApplication::focusWidget(), close);

        QTest::mouseClick(close, Qt::LeftButton);
        QVERIFY(!course.forms.isLoaded(page.toStdString()));
        QVERIFY(course.itemEnabled(item.toStdString()));
        QVERIFY(course.open(item.toStdString(), page.toStdString()));
        QVERIFY(!course.itemEnabled(item.toStdString()));
    }

    void pictureFillsItsBox_data() { addPages(); }
    void pictureFillsItsBox()
    {
        QFETCH(QString, page);
        QFETCH(QString, item);
        QFETCH(QRect, pictureBox);
        sc::test::Course course;
        LiveWindow* w = course.open(item.toStdString(), page.toStdString());
        QVERIFY(w);
        QWidget* image = w->control("Image1");
        QCOMPARE(image->geometry(), pictureBox);
        QCOMPARE(image->parentWidget(), w->client());
        // The close button lies over the picture wherever the two meet.
        QWidget* close = w->control("Command1");
        if (image->geometry().intersects(close->geometry()))
            QCOMPARE(w->client()->childAt(close->geometry().center()), close);
    }

    // Each label of the diagram covers the picture's own word under it.
    void diagramLabelsLieOverThePicture()
    {
        sc::test::Course course;
        LiveWindow* w = course.open("原理框图", "Frm原理框图");
        QVERIFY(w);
        QWidget* image = w->control("Image1");
        for (int i = 0; i <= 23; ++i) {
            QWidget* label = w->control("Label1", i);
            QVERIFY(label);
            const QRect onPicture = label->geometry() & image->geometry() & w->client()->rect();
            QVERIFY2(!onPicture.isEmpty(), qPrintable(QString("Label1(%1) is off the visible picture").arg(i)));
            QCOMPARE(w->client()->childAt(onPicture.bottomRight()), label);
        }
    }
};

QTEST_MAIN(OverviewPicturePagesTest)
#include "test_overview_picture_pages.moc"
