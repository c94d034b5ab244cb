// The key table is the one list of keys: the standard keys it names hold its keys here, the help
// window and the README show its keys and no other, and the tool prints it in the shape the web
// edition reads.
#include "shell/help_window.h"
#include "shell/key_table.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTest>

#include <set>
#include <string>

using namespace sc;

namespace {

bool isPointer(const CourseKey& k)
{
    return QString::fromLatin1(k.key).endsWith(QLatin1String("Wheel"));
}

// One entry per action, in the table's order.
std::vector<const CourseKey*> actions()
{
    std::vector<const CourseKey*> first;
    std::set<std::string> seen;
    for (const CourseKey& k : courseKeys())
        if (seen.insert(k.action).second)
            first.push_back(&k);
    return first;
}

// Any key name of the table, as a word: what a list written by hand would show.
QRegularExpression anyKeyName()
{
    QStringList names;
    for (const CourseKey& k : courseKeys())
        for (const QString& part : QString::fromLatin1(k.key).split(QLatin1Char('+'), Qt::SkipEmptyParts))
            if (part.size() > 1) // single letters and digits are words of the prose too
                names << QRegularExpression::escape(part);
    names.removeDuplicates();
    return QRegularExpression(QStringLiteral("\\b(%1)\\b").arg(names.join(QLatin1Char('|'))));
}

} // namespace

class KeyTableTest : public QObject {
    Q_OBJECT
private slots:
    void keysAreWhatQtReadsAndTheirStandardHoldsThem()
    {
        for (const CourseKey& k : courseKeys()) {
            const QString key = QString::fromLatin1(k.key);
            if (isPointer(k)) {
                QVERIFY2(k.carrier != KeyCarrier::Action, k.key); // no QAction turns a wheel
                continue;
            }
            const QKeySequence seq(key, QKeySequence::PortableText);
            QVERIFY2(seq.count() == 1, k.key);
            QCOMPARE(seq.toString(QKeySequence::PortableText), key);
            if (k.standard)
                QVERIFY2(QKeySequence::keyBindings(*k.standard).contains(seq), k.key);
        }
    }

    // A key acts once: two rows of one place that share a key would be two bindings, which
    // cancel each other out.
    void noKeyTwiceInOnePlace()
    {
        std::set<std::pair<std::string, KeyPlace>> seen;
        for (const CourseKey& k : courseKeys()) {
            QVERIFY2(seen.insert({k.key, k.where}).second, k.key);
            QVERIFY2(!QByteArray(k.action).isEmpty() && !QByteArray(k.zh).isEmpty() && !QByteArray(k.en).isEmpty(), k.key);
        }
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, keyAction("no-such-action", nullptr, nullptr));
    }

    void theJsonHasTheShapeTheWebEditionReads()
    {
        const QJsonArray rows = QJsonDocument::fromJson(courseKeysJson()).array();
        QCOMPARE(rows.size(), qsizetype(courseKeys().size()));
        const QStringList fields{"action", "en", "key", "standard", "where", "zh"};
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const QJsonObject row = rows[i].toObject();
            const CourseKey& k = courseKeys()[size_t(i)];
            QCOMPARE(row.keys(), fields);
            QCOMPARE(row["key"].toString(), QString::fromLatin1(k.key));
            QCOMPARE(row["where"].toString(), QString::fromLatin1(placeName(k.where)));
            QCOMPARE(row["zh"].toString(), QString::fromUtf8(k.zh));
            QVERIFY(QStringList({"title", "main", "page", "any"}).contains(row["where"].toString()));
            if (k.standard)
                QCOMPARE(row["standard"].toString(), standardKeyName(k.standard));
            else
                QVERIFY(row["standard"].isNull());
        }
        QCOMPARE(rows[0].toObject()["key"].toString(), u"Return"_qs);
        const auto close = std::ranges::find_if(rows, [](const QJsonValue& r) { return r.toObject()["key"] == u"Ctrl+F4"_qs; });
        QVERIFY(close != rows.end());
        QCOMPARE(QJsonValue(*close).toObject()["standard"].toString(), u"Close"_qs);
    }

    // Every action's keys and text are a list item of the help, in both languages; no other item
    // names a key.
    void theHelpListsTheTableAndNothingByHand()
    {
        const QString html = helpHtml();
        QStringList derived;
        for (const CourseKey* k : actions()) {
            derived << QStringLiteral("<li>%1：%2。</li>").arg(keysOf(k->action, u"、"_qs).toHtmlEscaped(), QString::fromUtf8(k->zh).toHtmlEscaped());
            derived << QStringLiteral("<li>%1: %2.</li>").arg(keysOf(k->action, u", "_qs).toHtmlEscaped(), QString::fromUtf8(k->en).toHtmlEscaped());
        }
        for (const QString& item : derived)
            QVERIFY2(html.contains(item), qPrintable(item));
        const QRegularExpression names = anyKeyName();
        const QRegularExpression item(QStringLiteral("<li>.*?</li>"));
        int others = 0;
        for (const auto& m : item.globalMatch(html)) {
            if (derived.contains(m.captured()))
                continue;
            ++others;
            QVERIFY2(!names.match(m.captured()).hasMatch(), qPrintable(m.captured()));
        }
        QVERIFY(others > 0); // the prose items are seen, so the check above ran on them
    }

    // The README's key table: a row per action, as the table gives it; the other rows (the
    // mouse, the menu) name no key.
    void theReadmeKeyTableIsTheTable()
    {
        QFile file(QStringLiteral(SERVO_README));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString readme = QString::fromUtf8(file.readAll());
        const qsizetype start = readme.indexOf(u"### 按键 · Keys"_qs);
        QVERIFY(start >= 0);
        const qsizetype end = readme.indexOf(u"\n#"_qs, start + 1);
        const QStringList rows = readme.mid(start, end - start).split(u'\n').filter(QRegularExpression(QStringLiteral("^\\| [^-]")));
        QStringList derived;
        for (const CourseKey* k : actions())
            derived << QStringLiteral("| %1 | %2 | %3 |").arg(keysOf(k->action, u"，"_qs), QString::fromUtf8(k->zh), QString::fromUtf8(k->en));
        for (const QString& row : derived)
            QVERIFY2(rows.contains(row), qPrintable(u"missing from the README: "_qs + row));
        const QRegularExpression names = anyKeyName();
        for (const QString& row : rows)
            if (!derived.contains(row) && !row.startsWith(u"| 按键 Key"_qs))
                QVERIFY2(!names.match(row).hasMatch(), qPrintable(u"a key by hand in the README: "_qs + row));
    }
};

QTEST_MAIN(KeyTableTest)
#include "test_key_table.moc"
