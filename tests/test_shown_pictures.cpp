// Pictures as shown: one decode per picture and size, shared by every control showing it and
// held by each; of those no control shows any more the most recently shown stay within a
// budget, so that a page opened again decodes nothing.
#include "model/control_widgets.h"
#include "model/forms.h"
#include "model/page_description.h"
#include "model/shown_pictures.h"
#include "pages/course_page.h"
#include "support/test_support.h"

#include <QTest>

#include <stdexcept>
#include <vector>

using namespace sc;

class ShownPicturesTest : public QObject {
    Q_OBJECT
private slots:
    void sharedWhileHeldAndKeptAfterWithinTheBudget()
    {
        const std::string resource = closeButtonPicture;
        HeldPicture first = shownPicture(resource, QSize(44, 44));
        HeldPicture second = shownPicture(resource, QSize(44, 44));
        const HeldPicture other = shownPicture(resource, QSize(30, 30));
        QCOMPARE(first.pixels().size(), QSize(44, 44));
        QCOMPARE(second.pixels().cacheKey(), first.pixels().cacheKey()); // one decode for both
        QVERIFY(other.pixels().cacheKey() != first.pixels().cacheKey()); // another size is another picture

        const qint64 shared = first.pixels().cacheKey();
        second.reset();
        first.reset();
        QCOMPARE(shownPicture(resource, QSize(44, 44)).pixels().cacheKey(), shared); // recently shown: kept

        // Large sizes let go one after the other, more than the budget takes: the one let go
        // first is dropped and decoded afresh, the last one is still there.
        const QSize large(1024, 1024); // 4 MB each
        const int count = int(recentlyShownBudgetBytes / (4 * 1024 * 1024)) + 2;
        std::vector<HeldPicture> held;
        for (int i = 0; i < count; ++i)
            held.push_back(shownPicture(resource, large + QSize(i, 0)));
        const qint64 firstLarge = held.front().pixels().cacheKey(), lastLarge = held.back().pixels().cacheKey();
        for (auto& h : held)
            h.reset();
        QCOMPARE_LE(recentlyShownBytes(), recentlyShownBudgetBytes);
        QCOMPARE(shownPicture(resource, large + QSize(count - 1, 0)).pixels().cacheKey(), lastLarge);
        QVERIFY(shownPicture(resource, large).pixels().cacheKey() != firstLarge);

        // Let go of all at once (the release of closed pages' memory): what is shown stays.
        const HeldPicture stillShown = shownPicture(resource, QSize(44, 44));
        QVERIFY(recentlyShownBytes() > 0);
        letGoOfRecentlyShown();
        QCOMPARE(recentlyShownBytes(), 0);
        QCOMPARE(shownPicture(resource, QSize(44, 44)).pixels().cacheKey(), stillShown.pixels().cacheKey());
        QVERIFY(shownPicture(resource, large + QSize(count - 1, 0)).pixels().cacheKey() != lastLarge);
    }

    void ownSizeAndMissingPicture()
    {
        QCOMPARE(shownPicture(closeButtonPicture).pixels().size(), QSize(22, 22));
        QVERIFY(shownPicture("").isNull());
        QVERIFY(shownPicture(":/assets/no/such.bmp", QSize(10, 10)).isNull());
    }

    // A page closed and opened again shows the very pixels it showed: nothing decoded afresh.
    void aPageOpenedAgainDecodesNothing()
    {
        const char* picture = ":/assets/frmPR45/Image1_0.bmp";
        Forms forms({test::mainWindow({{"Open", "Open", true, false, {}}}),
                     Page("Pictured", "Pictured", "Open", 4680, 3195, std::nullopt,
                          {Image("Image1", 0, 0, 3000, 2000, picture).stretched()})});
        forms.show("Main");
        auto shownKey = [&] {
            forms.show("Pictured");
            auto* image = static_cast<ImageWidget*>(forms.window("Pictured")->control("Image1"));
            image->grab();
            return image->shownPixels().cacheKey();
        };
        const qint64 first = shownKey();
        QVERIFY(first != 0);
        forms.unload("Pictured");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(shownKey(), first);
    }

    // A hidden picture is decoded only when shown, yet a picture that is not there fails the
    // load whether its control starts shown or hidden.
    void checkedAtLoadShownOrHidden_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<bool>("loads");
        const QString there = QStringLiteral(":/assets/frmPR45/Image1_0.bmp");
        const QString missing = QStringLiteral(":/assets/frmPR45/none.bmp");
        QTest::newRow("shown") << true << there << true;
        QTest::newRow("hidden") << false << there << true;
        QTest::newRow("shown, missing") << true << missing << false;
        QTest::newRow("hidden, missing") << false << missing << false;
    }
    void checkedAtLoadShownOrHidden()
    {
        QFETCH(bool, visible);
        QFETCH(QString, picture);
        QFETCH(bool, loads);
        const Control image = Image("Image1", 0, 0, 3000, 2000, picture.toStdString()).stretched();
        Forms forms({test::mainWindow({{"Open", "Open", true, false, {}}}),
                     Page("Pictured", "Pictured", "Open", 4680, 3195, std::nullopt, {visible ? image : image.hidden()})});
        forms.show("Main");
        if (!loads) {
            QVERIFY_THROWS_EXCEPTION(std::runtime_error, forms.load("Pictured"));
            return;
        }
        forms.show("Pictured");
        auto* widget = static_cast<ImageWidget*>(forms.window("Pictured")->control("Image1"));
        QCOMPARE(widget->isVisibleTo(widget->window()), visible);
        widget->show();
        const QImage shown = widget->grab().toImage();
        QCOMPARE(widget->shownPixels().size(), widget->size());
        QVERIFY(shown.pixelColor(widget->width() / 2, widget->height() / 2) != widget->palette().window().color());
    }
};

QTEST_MAIN(ShownPicturesTest)
#include "test_shown_pictures.moc"
