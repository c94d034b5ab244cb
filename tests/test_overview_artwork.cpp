// The overview pictures: the block diagram's two colours and its blocks lying under the labels
// that the page lays over it, and the circuit overview clear where the page hides it.
#include "model/controls.h"
#include "model/page_description.h"
#include "model/picture_format.h"
#include "pages/overview/overview_pages.h"
#include "artwork/artwork.h"
#include "artwork/overview/block_diagram_layout.h"
#include "tools/image_writer/picture_writer.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace sc;
namespace bd = sc::blockdiagram;

Q_DECLARE_METATYPE(sc::PictureFormat)

namespace {

bool isInk(const QImage& img, int x, int y)
{
    return x >= 0 && y >= 0 && x < img.width() && y < img.height() && qGray(img.pixel(x, y)) < 128;
}

// A picture pixel that no label of the page covers even in part: whatever is drawn there shows.
bool showsOnPage(int x, int y)
{
    const QRectF pixel(x, y, 1, 1);
    for (int label = 0; label < int(bd::labelPlaces.size()); ++label)
        if (bd::labelArea(label).intersects(pixel))
            return false;
    return true;
}

// Columns (or rows) along one side of a label with no visible ink within `reach` pixels outside it.
struct SideGap {
    const char* side;
    int at;
};
std::optional<SideGap> firstUncoveredSide(const QImage& img, int label, int reach)
{
    const QRect hidden = bd::hiddenPixels(label);
    const QRectF area = bd::labelArea(label);
    const int above = int(std::floor(area.top())) - 1, below = int(std::ceil(area.bottom()));
    const int before = int(std::floor(area.left())) - 1, after = int(std::ceil(area.right()));
    const auto visibleInk = [&](int x, int y) { return isInk(img, x, y) && showsOnPage(x, y); };
    const auto anyAlong = [&](auto pixelAt) {
        for (int d = 0; d < reach; ++d)
            if (pixelAt(d))
                return true;
        return false;
    };
    for (int x = hidden.left(); x <= hidden.right(); ++x) {
        if (!anyAlong([&](int d) { return visibleInk(x, above - d); }))
            return SideGap{"top", x};
        if (!anyAlong([&](int d) { return visibleInk(x, below + d); }))
            return SideGap{"bottom", x};
    }
    for (int y = hidden.top(); y <= hidden.bottom(); ++y) {
        if (!anyAlong([&](int d) { return visibleInk(before - d, y); }))
            return SideGap{"left", y};
        if (!anyAlong([&](int d) { return visibleInk(after + d, y); }))
            return SideGap{"right", y};
    }
    return std::nullopt;
}

int longestVisibleRun(const QImage& img, int y, int x0, int x1)
{
    int best = 0, run = 0;
    for (int x = std::max(0, x0); x <= std::min(img.width() - 1, x1); ++x) {
        run = isInk(img, x, y) && showsOnPage(x, y) ? run + 1 : 0;
        best = std::max(best, run);
    }
    return best;
}

} // namespace

class TestOverviewArtwork : public QObject {
    Q_OBJECT

private slots:
    // The two-colour picture keeps palette entry 0 black and 1 white, and its drawing uses no
    // grey that the reduction to two colours would drop.
    void blockDiagramIsTwoColour()
    {
        const auto all = overviewArtwork();
        const Artwork* art = findArtwork(all, "Frm原理框图/Image1.bmp");
        QVERIFY(art);
        const QImage drawn = art->draw().convertToFormat(QImage::Format_RGB32);
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb c = drawn.pixel(x, y) & 0xffffff;
                if (c != 0 && c != 0xffffff)
                    QFAIL(qPrintable(QString("grey pixel %1 at %2,%3").arg(c, 6, 16, QChar('0')).arg(x).arg(y)));
            }
        const QByteArray bytes = encodePicture(drawn, PictureFormat::Bmp1);
        QCOMPARE(bytes.mid(54, 8), QByteArray("\x00\x00\x00\x00\xff\xff\xff\x00", 8));
    }

    void blockDiagramUnderLabels_data()
    {
        QTest::addColumn<int>("label");
        QTest::addColumn<QString>("under");
        // block: the label hides the block's words and its outline shows on all four sides.
        for (int block : {3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17})
            QTest::newRow(qPrintable(QString("Label1(%1) block").arg(block))) << block << "block";
        // signal: the label hides the signal's name and its line runs just below the label.
        for (int signal : {0, 1, 2, 12, 18, 20})
            QTest::newRow(qPrintable(QString("Label1(%1) signal").arg(signal))) << signal << "signal";
        // words: the label hides a signal-name mark.
        for (int mark : {19, 22, 23})
            QTest::newRow(qPrintable(QString("Label1(%1) mark").arg(mark))) << mark << "words";
        QTest::newRow("Label1(21) blank") << 21 << "blank";
    }

    void blockDiagramUnderLabels()
    {
        QFETCH(int, label);
        QFETCH(QString, under);
        const auto all = overviewArtwork();
        const Artwork* art = findArtwork(all, "Frm原理框图/Image1.bmp");
        QVERIFY(art);
        const QImage img = art->draw();
        const QRect hidden = bd::hiddenPixels(label);
        const QRectF area = bd::labelArea(label);

        bool inkHidden = false;
        for (int y = hidden.top(); y <= hidden.bottom() && !inkHidden; ++y)
            for (int x = hidden.left(); x <= hidden.right() && !inkHidden; ++x)
                inkHidden = isInk(img, x, y);

        if (under == "blank") {
            // Nothing under it, not even in the pixels it covers only in part.
            const QRect touched = area.toAlignedRect();
            for (int y = touched.top(); y <= touched.bottom(); ++y)
                for (int x = touched.left(); x <= touched.right(); ++x)
                    QVERIFY2(!isInk(img, x, y), qPrintable(QString("ink at %1,%2").arg(x).arg(y)));
            return;
        }
        QVERIFY2(inkHidden, "the label hides no words of the diagram");
        if (under == "block") {
            const auto gap = firstUncoveredSide(img, label, 4);
            QVERIFY2(!gap, gap ? qPrintable(QString("no outline on the %1 side at %2").arg(gap->side).arg(gap->at)) : "");
        } else if (under == "signal") {
            int best = 0;
            const int below = int(std::ceil(area.bottom()));
            for (int y = below; y < below + 8; ++y)
                best = std::max(best, longestVisibleRun(img, y, hidden.left(), hidden.right()));
            QVERIFY2(best >= std::min(40, hidden.width() / 2), qPrintable(QString("longest line below: %1 px").arg(best)));
        }
    }

    // The circuit overview's box starts 240 twips above the page and the close button lies over
    // its top right corner: what falls there is never seen, so nothing may be drawn there.
    void circuitOverviewLeavesHiddenPartsWhite()
    {
        const auto all = overviewArtwork();
        const Artwork* art = findArtwork(all, "Frm电路概图/Image1.bmp");
        QVERIFY(art);
        const QImage img = art->draw().convertToFormat(QImage::Format_RGB32);
        // Box: Left 0, Top -240, 11895 x 8145 twips; close button: 11160, 120, 615 x 375.
        const double sx = 11895.0 / img.width(), sy = 8145.0 / img.height();
        const QRectF aboveClient(0, 0, img.width(), 240 / sy);
        const QRectF underButton(11160 / sx, (120 + 240) / sy, 615 / sx, 375 / sy);
        for (const QRectF& hidden : {aboveClient, underButton}) {
            const QRect r = hidden.toAlignedRect();
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    QVERIFY2((img.pixel(x, y) & 0xffffff) == 0xffffff, qPrintable(QString("drawn at %1,%2").arg(x).arg(y)));
        }
    }

    // The controller's red cable runs round the drive's front panel, not over its display and
    // keys: the only cable red on the panel is where the cable enters CN2 from the side.
    void circuitOverviewCableClearOfThePanel()
    {
        const auto all = overviewArtwork();
        const Artwork* art = findArtwork(all, "Frm电路概图/Image1.bmp");
        QVERIFY(art);
        const QImage img = art->draw().convertToFormat(QImage::Format_RGB32);
        const QRect panel(284, 138, 104, 214);       // the drive's front face
        const QRect cn2Entry(340, 238, 48, 40);      // CN2 and the side it is plugged from
        const QRgb cableCore = qRgb(220, 30, 30);
        int onPanel = 0, seen = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                if ((img.pixel(x, y) | 0xff000000) != cableCore)
                    continue;
                ++seen;
                onPanel += panel.contains(x, y) && !cn2Entry.contains(x, y);
            }
        QVERIFY2(seen > 200, "no red cable found");
        QCOMPARE(onPanel, 0);
    }

    // The page puts its labels and its picture where the drawing expects them.
    void blockDiagramPageUsesThePlaces()
    {
        const auto pages = overviewPages();
        const auto page = std::find_if(pages.begin(), pages.end(), [](const auto& w) { return w.name == "Frm原理框图"; });
        QVERIFY2(page != pages.end(), "the block-diagram page is missing");
        const auto rect = [](const bd::Place& p) { return QRect(p.left, p.top, p.width, p.height); };
        std::vector<int> labels;
        bool imageSeen = false;
        forEachControl(page->controls, [&](const Control& c, const Control*) {
            if (c.kind == kind::Label && c.name == "Label1") {
                QCOMPARE(QRect(c.left, c.top, c.width, c.height), rect(bd::labelPlace(c.index)));
                labels.push_back(c.index);
            } else if (c.kind == kind::Image && c.name == "Image1") {
                QCOMPARE(QRect(c.left, c.top, c.width, c.height), rect(bd::picturePlace));
                QCOMPARE(QString::fromStdString(c.picture), QString(":/assets/Frm原理框图/Image1.bmp"));
                imageSeen = true;
            }
        });
        std::sort(labels.begin(), labels.end());
        QCOMPARE(labels.size(), bd::labelPlaces.size());
        QVERIFY(std::adjacent_find(labels.begin(), labels.end()) == labels.end());
        QVERIFY(imageSeen);
    }
};

QTEST_MAIN(TestOverviewArtwork)
#include "test_overview_artwork.moc"
