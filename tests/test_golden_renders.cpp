// Every window and interactive state, rendered afresh, equals its reviewed reference picture under
// tests/golden/<size>/. A difference writes a diff picture (changed pixels red over a faded copy)
// beside the fresh render in the build tree. To accept a change on purpose:
//   cmake --build build --target golden      (then look at the pictures and commit them)
#include "tools/course_tool/render_page.h"

#include <QDir>
#include <QTest>

#include <cstdlib>
#include <utility>

Q_DECLARE_METATYPE(sc::RenderRequest)

namespace {

const QString goldenRoot = QStringLiteral(SERVO_GOLDEN_DIR);
const QString outputRoot = QStringLiteral(SERVO_GOLDEN_OUTPUT_DIR);

// Anti-aliased edges may move by a shade between font library builds; more is a real change.
constexpr int channelTolerance = 8;

bool refreshing() { return qEnvironmentVariableIsSet("SERVO_REFRESH_GOLDEN"); }

QString sizeDir(QSize s) { return QStringLiteral("%1x%2").arg(s.width()).arg(s.height()); }

// A screen: its size in device pixels, and its scale where that is not 1 ("3840x2160x2").
QString screenDir(const sc::RenderRequest& r)
{
    return r.scale == 1.0 ? sizeDir(r.size) : sizeDir(r.size) + QStringLiteral("x%1").arg(r.scale);
}

struct Comparison {
    int differing = 0;
    QPoint first{-1, -1};
    QImage diff;
};

Comparison compare(const QImage& expected, const QImage& actual)
{
    Comparison c;
    const QImage a = expected.convertToFormat(QImage::Format_RGB32);
    const QImage b = actual.convertToFormat(QImage::Format_RGB32);
    c.diff = a.copy();
    for (int y = 0; y < a.height(); ++y) {
        auto* out = reinterpret_cast<QRgb*>(c.diff.scanLine(y));
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max({std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                                    std::abs(qBlue(pa[x]) - qBlue(pb[x]))});
            if (d > channelTolerance) {
                if (c.differing++ == 0)
                    c.first = {x, y};
                out[x] = qRgb(255, 0, 0);
            } else {
                const int g = 128 + qGray(pa[x]) / 2;
                out[x] = qRgb(g, g, g);
            }
        }
    }
    return c;
}

} // namespace

class GoldenRenders : public QObject {
    Q_OBJECT
private slots:
    void everyState_data()
    {
        QTest::addColumn<sc::RenderRequest>("state");
        for (const QSize size : {QSize(800, 600), QSize(1024, 768)})
            for (const auto& state : sc::representativeStates(size))
                QTest::newRow(qPrintable(sizeDir(size) + QLatin1Char('/') + sc::stateFileName(state))) << state;
        // The title screen fills larger and denser screens: a 150 % laptop, a full-HD and a 4K screen.
        for (const auto& [size, scale] : {std::pair{QSize(1366, 768), 1.5}, std::pair{QSize(1920, 1080), 1.0}, std::pair{QSize(3840, 2160), 2.0}}) {
            const sc::RenderRequest title{QStringLiteral("show1"), size, {}, {}, scale};
            QTest::newRow(qPrintable(screenDir(title) + QStringLiteral("/show1.png"))) << title;
        }
    }

    void everyState()
    {
        QFETCH(sc::RenderRequest, state);
        const QString relative = screenDir(state) + QLatin1Char('/') + sc::stateFileName(state);
        QString error;
        const QImage actual = sc::renderPage(state, &error);
        QVERIFY2(!actual.isNull(), qPrintable(error));

        const QString goldenPath = goldenRoot + QLatin1Char('/') + relative;
        if (refreshing()) {
            QDir().mkpath(QFileInfo(goldenPath).path());
            QVERIFY2(actual.save(goldenPath), qPrintable(goldenPath));
            return;
        }
        const QImage expected(goldenPath);
        QVERIFY2(!expected.isNull(), qPrintable(QStringLiteral("no reference picture %1").arg(goldenPath)));

        QString failure;
        if (expected.size() != actual.size()) {
            failure = QStringLiteral("size %1x%2, reference %3x%4")
                          .arg(actual.width()).arg(actual.height()).arg(expected.width()).arg(expected.height());
        } else {
            const Comparison c = compare(expected, actual);
            if (c.differing == 0)
                return;
            const QString diffPath = outputRoot + QLatin1Char('/') + relative + QStringLiteral(".diff.png");
            QDir().mkpath(QFileInfo(diffPath).path());
            c.diff.save(diffPath);
            failure = QStringLiteral("%1 pixels differ, first at (%2, %3); diff: %4")
                          .arg(c.differing).arg(c.first.x()).arg(c.first.y()).arg(diffPath);
        }
        const QString actualPath = outputRoot + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(actualPath).path());
        actual.save(actualPath);
        QFAIL(qPrintable(failure + QStringLiteral("; fresh render: ") + actualPath));
    }
};

QTEST_MAIN(GoldenRenders)
#include "test_golden_renders.moc"
