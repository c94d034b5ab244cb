// Pictures as shown: one decode per picture and size while any control shows it, none after.
#include "model/page_description.h"
#include "model/shown_pictures.h"
#include "pages/course_page.h"

#include <QTest>

using namespace sc;

class ShownPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void sharedWhileHeldAndReleasedAfter()
    {
        const std::string resource = closeButtonPicture;
        QPixmap first = shownPicture(resource, QSize(44, 44));
        QPixmap second = shownPicture(resource, QSize(44, 44));
        const QPixmap other = shownPicture(resource, QSize(30, 30));
        QCOMPARE(first.size(), QSize(44, 44));
        QCOMPARE(second.cacheKey(), first.cacheKey()); // one decode for both
        QVERIFY(other.cacheKey() != first.cacheKey());  // another size is another picture

        const qint64 shared = first.cacheKey();
        second = QPixmap();
        releaseUnshownPictures();
        QCOMPARE(shownPicture(resource, QSize(44, 44)).cacheKey(), shared); // still held by `first`

        first = QPixmap();
        releaseUnshownPictures();
        QVERIFY(shownPicture(resource, QSize(44, 44)).cacheKey() != shared); // decoded afresh
    }

    void ownSizeAndMissingPicture()
    {
        QCOMPARE(shownPicture(closeButtonPicture).size(), QSize(22, 22));
        QVERIFY(shownPicture("").isNull());
        QVERIFY(shownPicture(":/assets/no/such.bmp", QSize(10, 10)).isNull());
    }
};

QTEST_MAIN(ShownPicturesTest)
#include "test_shown_pictures.moc"
