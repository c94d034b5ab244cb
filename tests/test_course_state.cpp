// The course's state after a scenario, as `servo-course-tool state` prints it: the reference the
// web edition is compared with, so its known states are checked here against the course's rules.
#include "tools/course_tool/course_state.h"

#include <QJsonDocument>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace sc;

namespace {

// Runs a scenario given as JSON text through scenarioState and returns the state; text that is not
// a JSON array becomes an empty list of steps. A failing scenario ends the whole test program with
// the steps and the error.
QJsonObject stateAfter(const QByteArray& steps)
{
    QString error;
    const auto state = scenarioState(QJsonDocument::fromJson(steps).array(), &error);
    if (!state)
        qFatal("scenario %s failed: %s", steps.constData(), qPrintable(error));
    return *state;
}

// The controls of a window whose field is true, e.g. the ticked ones.
QStringList controlsWith(const QJsonObject& state, const QString& window, const char* field)
{
    QStringList names;
    // A window missing from the state reads as an empty object, so the result is an empty list.
    const QJsonObject controls = state["windows"][window].toObject();
    for (auto it = controls.begin(); it != controls.end(); ++it)
        if (it.value()[QLatin1String(field)].toBool())
            names << it.key();
    // Sorted, so the result can be compared with sorted expected lists.
    names.sort();
    return names;
}

QStringList greyedItems(const QJsonObject& state)
{
    QStringList names;
    // The menu maps each item name to whether it can be chosen; items that are false are the
    // greyed ones.
    const QJsonObject menu = state["menu"].toObject();
    for (auto it = menu.begin(); it != menu.end(); ++it)
        if (!it.value().toBool())
            names << it.key();
    names.sort();
    return names;
}

// The twelve items greyed from the moment the main window shows; sorted once, so greyedItems'
// sorted result compares directly.
const QStringList neverChoosable = [] {
    QStringList names{"M数字量输入", "M模拟量输出", "pr40", "pr41", "pr42", "pr43", "PR46_4B", "PR4C",
                      "PR5C", "PR5D", "PR5E", "M逻辑顺序"};
    names.sort();
    return names;
}();

} // namespace

class CourseStateTest : public QObject {
    Q_OBJECT
private slots:
    void startsOnTheTitleScreen()
    {
        // An empty list of steps gives the state at start.
        const QJsonObject s = stateAfter("[]");
        QCOMPARE(s["screen"].toString(), QStringLiteral("title"));
        QCOMPARE(s["titlePicture"].toInt(-1), 0);
        QCOMPARE(s["open"].toArray(), QJsonArray());
        QVERIFY(s["front"].isNull());
        QVERIFY(s["menu"].toObject().isEmpty()); // no main window yet
        // Only the title window exists before entering.
        QCOMPARE(s["windows"].toObject().keys(), QStringList{"show1"});
        // The eight frames only hold pictures; the display, the title picture and their box show.
        QCOMPARE(controlsWith(s, "show1", "visible"), (QStringList{"Image1", "Imgmain", "Picture1"}));
        // The window holds 11 entries, although only three of them are visible.
        QCOMPARE(s["windows"]["show1"].toObject().size(), 11); // the timer is no control to show
        QCOMPARE(controlsWith(s, "show1", "focused"), QStringList{"Picture1"});
    }

    void titlePictureFollowsTheTicks_data()
    {
        QTest::addColumn<int>("ticks");
        QTest::addColumn<int>("picture");
        // The first tick shows frame 0 again; then one frame a tick, 7 wrapping to 0.
        QTest::newRow("1") << 1 << 0;
        QTest::newRow("2") << 2 << 1;
        QTest::newRow("8") << 8 << 7;
        QTest::newRow("9") << 9 << 0;
        QTest::newRow("10") << 10 << 1;
    }
    void titlePictureFollowsTheTicks()
    {
        QFETCH(int, ticks);
        QFETCH(int, picture);
        // The number of ticks goes into a single tick step, e.g. 9 ticks as {"tick": 9}.
        const QJsonObject s = stateAfter(QStringLiteral(R"J([{"tick": %1}])J").arg(ticks).toUtf8());
        QCOMPARE(s["titlePicture"].toInt(-1), picture);
    }

    void enteringShowsTheMainWindowWithTheTwelveGreyedItems_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::newRow("enter") << QByteArray(R"J([{"tick": 4}, {"enter": true}])J");
        // Return, Escape and a click on the display each leave the title screen just as the enter
        // step does.
        QTest::newRow("Return") << QByteArray(R"J([{"key": "Return"}])J");
        QTest::newRow("Escape") << QByteArray(R"J([{"key": "Escape"}])J");
        QTest::newRow("click on the display") << QByteArray(R"J([{"click": "Imgmain"}])J");
    }
    void enteringShowsTheMainWindowWithTheTwelveGreyedItems()
    {
        QFETCH(QByteArray, steps);
        const QJsonObject s = stateAfter(steps);
        QCOMPARE(s["screen"].toString(), QStringLiteral("main"));
        QVERIFY(!s.contains("titlePicture"));
        // The main window's menu has 48 items, and exactly the twelve in neverChoosable are
        // greyed.
        QCOMPARE(s["menu"].toObject().size(), 48);
        QCOMPARE(greyedItems(s), neverChoosable);
        QCOMPARE(s["windows"].toObject().keys(), QStringList{"MDIForm1"});
        QVERIFY(s["front"].isNull());
    }

    void openPagesAreGreyedAndListedFrontFirst()
    {
        // PR02 is chosen again at the end while greyed; the step is taken without error and
        // changes nothing, so frmPR02 stays last and the page opened last stays in front.
        const QJsonObject s = stateAfter(R"J([{"enter": true}, {"menu": "PR02"}, {"menu": "M主回路"}, {"menu": "M数字量输出"},
                                             {"menu": "PR02"}])J");
        QCOMPARE(s["open"].toArray(), (QJsonArray{"FrmIF数字量输出", "frm主回路", "frmPR02"}));
        QCOMPARE(s["front"].toString(), QStringLiteral("FrmIF数字量输出"));
        // Each open page greys its own menu item besides the twelve.
        QStringList greyed = neverChoosable + QStringList{"PR02", "M主回路", "M数字量输出"};
        greyed.sort();
        QCOMPARE(greyedItems(s), greyed);
        // The page in front holds the focus, on its first control in Tab order.
        QCOMPARE(controlsWith(s, "FrmIF数字量输出", "focused").size(), 1);
        QVERIFY(controlsWith(s, "frmPR02", "focused").isEmpty());

        // The close step shuts the page in front, which makes its item choosable again while the
        // other open pages keep theirs greyed.
        const QJsonObject closed = stateAfter(R"J([{"enter": true}, {"menu": "PR02"}, {"menu": "M主回路"}, {"menu": "M数字量输出"},
                                                  {"close": true}])J");
        QCOMPARE(closed["open"].toArray(), (QJsonArray{"frm主回路", "frmPR02"}));
        QVERIFY(closed["menu"]["M数字量输出"].toBool());
        QVERIFY(!closed["menu"]["M主回路"].toBool());
    }

    void anOptionShowsItsOwnExplanationAlone()
    {
        // Choosing Option1(3) shows a different set of controls than choosing Option1(7).
        const QJsonObject first = stateAfter(R"J([{"enter": true}, {"menu": "M开关量输入"}, {"click": "Option1(3)"}])J");
        const QJsonObject second = stateAfter(R"J([{"enter": true}, {"menu": "M开关量输入"}, {"click": "Option1(3)"},
                                                  {"click": "Option1(7)"}])J");
        QCOMPARE(controlsWith(first, "FrmIF开关量输入", "checked"), QStringList{"Option1(3)"});
        QCOMPARE(controlsWith(second, "FrmIF开关量输入", "checked"), QStringList{"Option1(7)"});
        QVERIFY(controlsWith(first, "FrmIF开关量输入", "visible") != controlsWith(second, "FrmIF开关量输入", "visible"));
        // Choosing 7 after 3 is the same as choosing 7 alone: nothing of the first choice stays.
        QCOMPARE(second["windows"], stateAfter(R"J([{"enter": true}, {"menu": "M开关量输入"}, {"click": "Option1(7)"}])J")["windows"]);
    }

    void aReopenedPageStartsAfresh_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QByteArray>("fresh");
        // Two ways of closing a page: the close step, and a click on Command1 of 控制方式; either way
        // the page reopens as if it were new.
        QTest::newRow("close box") << QByteArray(R"J([{"enter": true}, {"menu": "M开关量输出"}, {"click": "Option1(2)"}, {"close": true},
                                                    {"menu": "M开关量输出"}])J")
                                   << QByteArray(R"J([{"enter": true}, {"menu": "M开关量输出"}])J");
        QTest::newRow("close button") << QByteArray(R"J([{"enter": true}, {"menu": "控制方式"}, {"click": "Check1(2)"},
                                                       {"click": "Command1"}, {"menu": "控制方式"}])J")
                                      << QByteArray(R"J([{"enter": true}, {"menu": "控制方式"}])J");
    }
    void aReopenedPageStartsAfresh()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QByteArray, fresh);
        const QJsonObject reopened = stateAfter(steps);
        // The whole state after reopening must equal that of a first opening, so ticks and choices
        // are not kept.
        QCOMPARE(reopened, stateAfter(fresh));
        // And no control of the reopened page is left checked.
        QVERIFY(controlsWith(reopened, reopened["front"].toString(), "checked").isEmpty());
    }

    void keysMoveTheFocusAndChoose()
    {
        // Arrows move within the option group and choose as they go.
        const QJsonObject arrows = stateAfter(R"J([{"enter": true}, {"menu": "M开关量输入"}, {"click": "Option1(0)"},
                                                  {"key": "Down"}, {"key": "Down"}])J");
        QCOMPARE(controlsWith(arrows, "FrmIF开关量输入", "checked"), QStringList{"Option1(2)"});
        QCOMPARE(controlsWith(arrows, "FrmIF开关量输入", "focused"), QStringList{"Option1(2)"});
        // Tab goes on from the first box; Space ticks the box that has the focus.
        const QJsonObject opened = stateAfter(R"J([{"enter": true}, {"menu": "控制方式"}])J");
        const QJsonObject tabbed = stateAfter(R"J([{"enter": true}, {"menu": "控制方式"}, {"key": "Tab"}])J");
        const QJsonObject back = stateAfter(R"J([{"enter": true}, {"menu": "控制方式"}, {"key": "Tab"}, {"key": "Shift+Tab"}])J");
        const QJsonObject ticked = stateAfter(R"J([{"enter": true}, {"menu": "控制方式"}, {"key": "Tab"}, {"key": "Space"}])J");
        // The focus on opening is on one control; Tab moves it to another and Shift+Tab brings it
        // back.
        const QStringList first = controlsWith(opened, "Frm控制方式", "focused");
        QCOMPARE(first.size(), 1);
        QCOMPARE(controlsWith(tabbed, "Frm控制方式", "focused").size(), 1);
        QVERIFY(controlsWith(tabbed, "Frm控制方式", "focused") != first);
        QCOMPARE(controlsWith(back, "Frm控制方式", "focused"), first);
        // Space ticks exactly the control Tab moved the focus to.
        QCOMPARE(controlsWith(ticked, "Frm控制方式", "checked"), controlsWith(tabbed, "Frm控制方式", "focused"));
    }

    void exitEndsTheCourseWithItsPages()
    {
        // Exit closes every open page and every window, leaving the screen "ended".
        const QJsonObject s = stateAfter(R"J([{"enter": true}, {"menu": "PR02"}, {"menu": "控制方式"}, {"menu": "退出"}])J");
        QCOMPARE(s["screen"].toString(), QStringLiteral("ended"));
        QCOMPARE(s["open"].toArray(), QJsonArray());
        QVERIFY(s["windows"].toObject().isEmpty());
    }

    void stepsTheCourseCannotTakeAreErrorsNamingTheStep_data()
    {
        QTest::addColumn<QByteArray>("steps");
        QTest::addColumn<QString>("message");
        // Errors name the step by its position, counting from 1, and are compared by their start
        // only.
        QTest::newRow("unknown step") << QByteArray(R"J([{"enter": true}, {"wait": 3}])J") << "step 2: unknown step";
        QTest::newRow("two at once") << QByteArray(R"J([{"enter": true, "tick": 1}])J") << "step 1: a step has exactly one";
        QTest::newRow("not an object") << QByteArray(R"J([3])J") << "step 1: not an object";
        // A tick count of 0 is refused as an unknown step, not taken as zero ticks.
        QTest::newRow("ticks not counted") << QByteArray(R"J([{"tick": 0}])J") << "step 1: unknown step";
        QTest::newRow("menu on the title screen") << QByteArray(R"J([{"menu": "PR02"}])J") << "step 1: the course shows the title screen";
        QTest::newRow("no such item") << QByteArray(R"J([{"enter": true}, {"menu": "PR99"}])J") << "step 2: the menu has no item PR99";
        // The name of a submenu is not an item that can be chosen.
        QTest::newRow("a submenu") << QByteArray(R"J([{"enter": true}, {"menu": "概述"}])J") << "step 2: the menu has no item 概述";
        QTest::newRow("click without a page") << QByteArray(R"J([{"enter": true}, {"click": "Command1"}])J") << "step 2: no page is open";
        QTest::newRow("no such control") << QByteArray(R"J([{"enter": true}, {"menu": "PR02"}, {"click": "Option1(3)"}])J")
                                         << "step 3: frmPR02 has no control Option1(3)";
        // Image2(3) exists on show1 at start but is hidden, and a click on it is refused.
        QTest::newRow("hidden control") << QByteArray(R"J([{"click": "Image2(3)"}])J") << "step 1: Image2(3) of show1 is not shown";
        QTest::newRow("no such key") << QByteArray(R"J([{"key": "Hyper+Q"}])J") << "step 1: 'Hyper+Q' is not a key";
        QTest::newRow("enter twice") << QByteArray(R"J([{"enter": true}, {"enter": true}])J") << "step 2: the course shows the main screen";
        // Once the course has ended no step at all is taken.
        QTest::newRow("after the end") << QByteArray(R"J([{"enter": true}, {"menu": "退出"}, {"key": "Tab"}])J") << "step 3: the course has ended";
    }
    void stepsTheCourseCannotTakeAreErrorsNamingTheStep()
    {
        QFETCH(QByteArray, steps);
        QFETCH(QString, message);
        QString error;
        // On failure scenarioState returns no state and fills error.
        QVERIFY(!scenarioState(QJsonDocument::fromJson(steps).array(), &error));
        QVERIFY2(error.startsWith(message), qPrintable(error));
    }

    void theCommandReadsTheScenarioFile()
    {
        QTemporaryDir dir;
        // Writes the scenario to a file, starts the tool with FILE replaced by that path and
        // returns the exit code, stdout and stderr.
        const auto run = [&](const QByteArray& fileText, QStringList args) {
            QFile file(dir.filePath("steps.json"));
            file.open(QIODevice::WriteOnly);
            file.write(fileText);
            file.close();
            QProcess tool;
            // replaceInStrings changes the list in place, so args is taken by value.
            tool.start(QStringLiteral(SERVO_COURSE_TOOL_BINARY), args.replaceInStrings("FILE", file.fileName()));
            tool.waitForFinished(60000);
            return std::tuple(tool.exitCode(), tool.readAllStandardOutput(), QString::fromUtf8(tool.readAllStandardError()));
        };
        const auto [code, out, err] = run(R"J([{"enter": true}, {"menu": "pr45"}])J", {"state", "--scenario", "FILE"});
        QCOMPARE(code, 0);
        QCOMPARE(QJsonDocument::fromJson(out).object()["front"].toString(), QStringLiteral("frmPR45"));
        // A JSON object instead of a list is a runtime failure with status 1.
        const auto [badCode, badOut, badErr] = run("{\"enter\": true}", {"state", "--scenario", "FILE"});
        QCOMPARE(badCode, 1);
        QVERIFY2(badErr.contains("is not a list of steps"), qPrintable(badErr));
        // --scenario given to another command is a usage error with status 2.
        const auto [wrongCode, wrongOut, wrongErr] = run("[]", {"render", "--scenario", "FILE"});
        QCOMPARE(wrongCode, 2);
        QVERIFY2(wrongErr.contains("--scenario is an option of state"), qPrintable(wrongErr));
    }
};

QTEST_MAIN(CourseStateTest)
#include "test_course_state.moc"
