// The wiring pages as data: the signal page scheme and its invariants, what each option shows,
// the picture pages' layout, and the encoder note as the renderer breaks it.
#include "model/control_widgets.h"
#include "model/controls.h"
#include "model/forms.h"
#include "pages/wiring/wiring_pages.h"
#include "shell/course.h"

#include <QMainWindow>
#include <QRect>
#include <QTest>

#include <algorithm>
#include <set>

using namespace sc;

namespace {

// Looks the window up by name with a linear scan. An unknown name ends the whole run through
// qFatal instead of returning a reference to nothing, so a misspelled window in a data row stops
// the tests at once.
const WindowDescription& wiringPage(const std::vector<WindowDescription>& pages, const QString& name)
{
    for (const auto& w : pages)
        if (QString::fromStdString(w.name) == name)
            return w;
    qFatal("no such wiring page");
}

// Visits every control through forEachControl and keeps the last one whose name and index both
// match. The default index of -1 selects a control that is not a member of an array. Returns null
// when nothing matches, and the callers below dereference the result without checking it.
const Control* find(const std::vector<Control>& controls, const std::string& name, int index = -1)
{
    const Control* found = nullptr;
    forEachControl(controls, [&](const Control& c, const Control*) {
        if (c.name == name && c.index == index)
            found = &c;
    });
    return found;
}

// Collects the index of every control with the name. A std::set drops duplicates and sorts the
// indices in ascending order, so the result can be compared directly with a set built from 0
// upwards.
std::set<int> indicesOf(const std::vector<Control>& controls, const std::string& name)
{
    std::set<int> indices;
    forEachControl(controls, [&](const Control& c, const Control*) {
        if (c.name == name)
            indices.insert(c.index);
    });
    return indices;
}

// Position and size as stored. The lines of a frame are tested against a rectangle starting at
// 0,0, so the coordinates of a child control are relative to its parent.
QRect rectOf(const Control& c) { return {c.left, c.top, c.width, c.height}; }

// A page's window name and its number of signal options; the signal options and their frames use
// indices 0 to signalCount - 1.
struct SignalPage {
    const char* window;
    int signalCount;
};
const SignalPage signalPages[] = {
    {"FrmIF开关量输入", 10},
    {"FrmIF模拟量输入", 3},
    {"FrmIF开关量输出", 6},
    {"FrmIF数字量输出", 3},
};

} // namespace

class WiringPages : public QObject {
    Q_OBJECT
private slots:
    void signalPagesFollowTheScheme_data();
    void signalPagesFollowTheScheme();
    void eachOptionShowsItsFrameWithLinesInReadingOrder_data();
    void eachOptionShowsItsFrameWithLinesInReadingOrder();
    void picturePagesHaveNoOverlappingControls();
    void encoderNoteBreaksAtItsRunsOfSpaces();
};

void WiringPages::signalPagesFollowTheScheme_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("signalCount");
    for (const auto& p : signalPages)
        QTest::newRow(p.window) << QString::fromUtf8(p.window) << p.signalCount;
}

void WiringPages::signalPagesFollowTheScheme()
{
    QFETCH(QString, window);
    QFETCH(int, signalCount);
    const auto pages = wiringPages();
    const auto& page = wiringPage(pages, window);
    const auto& controls = page.controls;

    // Without an Option1_Click handler, choosing an option would change nothing that the page
    // shows.
    QVERIFY(page.handlers.contains("Option1_Click"));
    std::set<int> expected;
    for (int i = 0; i < signalCount; ++i)
        expected.insert(i);
    // Frames are exactly 0 to signalCount - 1, and the options are the same set plus 10, the
    // diagram option. For the analog page with 3 signals, the frames are {0,1,2} and the options
    // are {0,1,2,10}.
    QCOMPARE(indicesOf(controls, "Frame1"), expected);
    expected.insert(10);
    QCOMPARE(indicesOf(controls, "Option1"), expected);

    // The area right of the column: every frame and the diagram, all hidden on opening.
    std::vector<const Control*> area;
    for (int i = 0; i < signalCount; ++i)
        area.push_back(find(controls, "Frame1", i));
    area.push_back(find(controls, "Image1"));
    for (const Control* c : area) {
        QVERIFY(!c->visible);
        // An Image in the area must stretch and carry a picture; a frame only has to be hidden.
        QVERIFY(c->kind != kind::Image || (c->stretch && !c->picture.empty()));
    }

    // Nothing of the area covers the title, an option or the close button.
    std::vector<const Control*> fixed{find(controls, "Label1"), find(controls, "Command1")};
    // expected now also contains 10, so the diagram option is one of the fixed controls that must
    // stay uncovered.
    for (int i : expected)
        fixed.push_back(find(controls, "Option1", i));
    for (const Control* a : area)
        for (const Control* f : fixed)
            QVERIFY2(!rectOf(*a).intersects(rectOf(*f)),
                     qPrintable(QString::fromStdString(a->fullName().text() + " covers " + f->fullName().text())));

    // Lines lie inside their frame and never on one another.
    for (int i = 0; i < signalCount; ++i) {
        const auto& lines = find(controls, "Frame1", i)->children;
        // The frame's own rectangle starts at the origin because line positions are relative to
        // the frame.
        const QRect inside(0, 0, find(controls, "Frame1", i)->width, find(controls, "Frame1", i)->height);
        for (size_t a = 0; a < lines.size(); ++a) {
            QCOMPARE(lines[a].name, std::string("Label2"));
            QVERIFY(inside.contains(rectOf(lines[a])));
            for (size_t b = a + 1; b < lines.size(); ++b)
                QVERIFY(!rectOf(lines[a]).intersects(rectOf(lines[b])));
        }
    }

    // Opening gives the focus to the lowest TabIndex that can take it: the close button.
    const Control* first = nullptr;
    forEachControl(controls, [&](const Control& c, const Control*) {
        // Hidden controls cannot take focus, so the frames and the diagram drop out here. The
        // minimum tabIndex among the rest must belong to Command1. tabIndex is dereferenced
        // without a check, so every focusable visible control must have one.
        if (controlKind(c.kind).takesFocus && c.visible && (!first || *c.tabIndex < *first->tabIndex))
            first = &c;
    });
    QCOMPARE(first->fullName().text(), std::string("Command1"));
}

// The pages' "what each option shows" tables, checked against the controls as stored.
void WiringPages::eachOptionShowsItsFrameWithLinesInReadingOrder_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("optionCaption");
    QTest::addColumn<QString>("frameCaption");
    QTest::addColumn<QList<int>>("lines");
    // Names each row "window option", for example "FrmIF开关量输入 4". The option caption and the frame
    // caption are checked separately because they differ in places, such as the trailing space in
    // "CWL " or the full-width hyphen in "C－MODE".
    const auto row = [](const char* window, int option, const char* optionCaption, const char* frameCaption, QList<int> lines) {
        QTest::addRow("%s %d", window, option) << QString::fromUtf8(window) << option << QString::fromUtf8(optionCaption)
                                               << QString::fromUtf8(frameCaption) << lines;
    };
    // lines lists the Label2 indices from top to bottom: for the SRV-ON frame, Label2(3) is the
    // top line and Label2(7) the one below it.
    row("FrmIF开关量输入", 0, "SRV-ON", "SRV-ON", {3, 7});
    row("FrmIF开关量输入", 1, "C-MODE", "C－MODE", {1});
    row("FrmIF开关量输入", 2, "CWL ", "CWL", {2});
    row("FrmIF开关量输入", 3, "CCWL", "CCWL", {0});
    row("FrmIF开关量输入", 4, "CL", "CL", {5, 4});
    row("FrmIF开关量输入", 5, "INH", "INH", {6, 8});
    row("FrmIF开关量输入", 6, "ZERO-SPD", "ZERO-SPD", {9});
    row("FrmIF开关量输入", 7, "GAIN", "GAIN", {11, 10});
    row("FrmIF开关量输入", 8, "A-CLR", "A-CLR", {12});
    row("FrmIF开关量输入", 9, "DIV", "DIV", {13});
    row("FrmIF模拟量输入", 0, "SPR/TRQR", "SPR/TRQR", {3, 7});
    row("FrmIF模拟量输入", 1, "CCWTL/TRQR", "CCWTL/TRQR", {1, 0});
    row("FrmIF模拟量输入", 2, "CWTL ", "CWTL", {2});
    row("FrmIF开关量输出", 0, "ALM+ALM-", "ALM+ ALM-", {3});
    row("FrmIF开关量输出", 1, "S-RDY+S-RDY-", "S-RDY+ S-RDY-", {1});
    row("FrmIF开关量输出", 2, "BRK-OFF+BRK-OFF-", "BRK－OFF＋ BRK－OFF－", {2, 7});
    row("FrmIF开关量输出", 3, "ZSP", "ZSP", {0});
    row("FrmIF开关量输出", 4, "TLC", "TLC", {5});
    row("FrmIF开关量输出", 5, "COIN+COIN-", "COIN+ COIN-", {6, 8});
    row("FrmIF数字量输出", 0, "OA＋OA－OB＋OB－", "OA＋/OA－、OB＋/OB－", {3, 7});
    row("FrmIF数字量输出", 1, "OZ＋OZ－", "OZ＋/OZ－〔Z脉冲〕", {1, 0, 4});
    row("FrmIF数字量输出", 2, "CZ", "CZ〔Z脉冲〕", {6, 5, 2});
}

void WiringPages::eachOptionShowsItsFrameWithLinesInReadingOrder()
{
    QFETCH(QString, window);
    QFETCH(int, option);
    QFETCH(QString, optionCaption);
    QFETCH(QString, frameCaption);
    QFETCH(QList<int>, lines);
    const auto pages = wiringPages();
    const auto& page = wiringPage(pages, window);

    QCOMPARE(QString::fromStdString(find(page.controls, "Option1", option)->caption), optionCaption);
    const Control* frame = find(page.controls, "Frame1", option);
    QCOMPARE(QString::fromStdString(frame->caption), frameCaption);

    auto children = frame->children;
    // Sorts by top alone; stable_sort keeps the stored order for lines on the same row.
    std::stable_sort(children.begin(), children.end(), [](const Control& a, const Control& b) { return a.top < b.top; });
    QList<int> readingOrder;
    for (const auto& line : children)
        readingOrder << line.index;
    QCOMPARE(readingOrder, lines);

    // A numbered line starts with its digit and then U+E775 or two spaces; the count of items
    // is the count of lines.
    if (lines.size() > 1)
        for (int n = 0; n < int(children.size()); ++n) {
            // Only checked when a frame has more than one line. The n-th line from the top must
            // begin with the digit n+1: in the {3, 7} case Label2(3) begins with "1" and Label2(7)
            // with "2".
            const QString text = QString::fromStdString(children[n].caption);
            QCOMPARE(text.left(1), QString::number(n + 1));
            QVERIFY(text.mid(1, 1) == QChar(0xE775) || text.mid(1, 2) == QStringLiteral("  "));
        }
}

void WiringPages::picturePagesHaveNoOverlappingControls()
{
    const auto pages = wiringPages();
    // Only the top-level controls of each picture page are compared, each pair once.
    for (const char* name : {"frm主回路", "Frm编码器"}) {
        const auto& controls = wiringPage(pages, QString::fromUtf8(name)).controls;
        for (size_t a = 0; a < controls.size(); ++a)
            for (size_t b = a + 1; b < controls.size(); ++b)
                QVERIFY2(!rectOf(controls[a]).intersects(rectOf(controls[b])),
                         qPrintable(QString::fromUtf8(name) + u' ' + QString::fromStdString(controls[a].fullName().text())));
    }
}

// Each run of spaces falls at a line end, where it is not drawn; no line starts with a space.
void WiringPages::encoderNoteBreaksAtItsRunsOfSpaces()
{
    // Builds the live course and opens the encoder page through the menu click handler, so the
    // note is laid out by the same renderer a user sees.
    Forms forms(courseWindows());
    bindCourse(forms);
    forms.show("MDIForm1");
    forms.deliver("MDIForm1", "M编码器_Click");
    LiveWindow* page = forms.window("Frm编码器");
    QVERIFY(page);
    // Label1(1) is the note. dynamic_cast yields null if that control is not a LabelWidget, and
    // the QVERIFY then stops the test.
    auto* note = dynamic_cast<LabelWidget*>(page->control("Label1", 1));
    QVERIFY(note);

    QStringList drawn;
    for (const QString& line : note->lines()) {
        QVERIFY2(!line.startsWith(u' '), qPrintable(line));
        QString text = line;
        // Trailing spaces are chopped because a run of spaces that ends a line is not drawn. Only
        // the visible text, and so the break positions, are compared.
        while (text.endsWith(u' '))
            text.chop(1);
        drawn << text;
    }
    const QStringList expected{"1〕采用双绞屏", "蔽线；", "2〕电缆线最大", "长度是20米", "，若太长，", "推荐采用双", "线以减少电", "压跌落。"};
    QCOMPARE(drawn, expected);
}

QTEST_MAIN(WiringPages)
#include "test_wiring_pages.moc"
