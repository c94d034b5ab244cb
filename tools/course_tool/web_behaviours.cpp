/*
 * Turns each handler a window binds into the name of a runtime behaviour by looking the window and
 * handler pair up in a fixed table, and writes the results as a JSON object keyed by handler. It
 * adds close and unload behaviours to pages, meaning windows with a menu item, unless the window
 * binds those handlers itself. A handler missing from the table fails the whole window with a
 * message.
 */
#include "tools/course_tool/web_behaviours.h"

#include <string_view>

namespace sc {

namespace {

// One table entry; window and handler are string_views, so lookups compare text rather than
// pointers.
struct Row {
    std::string_view window;
    std::string_view handler;
    const char* behaviour;
};

// The handlers the windows themselves carry. The page lifecycle (each page item opening its page,
// each close button and Unload closing it) is bound by the shell to every page alike, below.
constexpr Row ownHandlers[] = {
    {"show1", "Form_Load", "titleLoad"},
    {"show1", "Timer1_Timer", "titleTick"},
    {"show1", "Image1_Click", "titleEnter"},
    {"show1", "Imgmain_Click", "titleEnter"},
    {"show1", "Form_Click", "endCourse"},
    {"show1", "Form_DblClick", "endCourse"},
    {"MDIForm1", "退出_Click", "exitCourse"},
    {"Frm控制方式", "Check1_Click", "controlModeExplanations"},
    {"Frm控制方式", "Command1_Click", "closeControlModePage"},
    {"FrmIF开关量输入", "Option1_Click", "signalSelection"},
    {"FrmIF模拟量输入", "Option1_Click", "signalSelection"},
    {"FrmIF开关量输出", "Option1_Click", "signalSelection"},
    {"FrmIF数字量输出", "Option1_Click", "signalSelection"},
};

// Linear scan in table order, so the first matching row wins; nullptr means the pair is not
// listed, which webBehaviours treats as an export error.
const char* ownBehaviour(std::string_view window, std::string_view handler)
{
    for (const Row& row : ownHandlers)
        if (row.window == window && row.handler == handler)
            return row.behaviour;
    return nullptr;
}

} // namespace

bool webBehaviours(const WindowDescription& window, QJsonObject* behaviours, QString* error)
{
    QJsonObject out;
    // One unknown handler stops the window at once, and *behaviours is then left as it was.
    for (const auto& [handler, fn] : window.handlers) {
        const char* behaviour = ownBehaviour(window.name, handler);
        if (!behaviour) {
            *error = QStringLiteral("the web edition does not know what %1 of %2 does; its runtime needs that behaviour first")
                         .arg(QString::fromStdString(handler), QString::fromStdString(window.name));
            return false;
        }
        out[QString::fromStdString(handler)] = QLatin1String(behaviour);
    }
    // A page's own Command1_Click or Form_Unload row, written above, is kept; only the missing
    // ones get the shared behaviours.
    if (!window.menuItem.empty()) {
        if (!out.contains(QLatin1String("Command1_Click")))
            out[QStringLiteral("Command1_Click")] = QStringLiteral("closePage");
        if (!out.contains(QLatin1String("Form_Unload")))
            out[QStringLiteral("Form_Unload")] = QStringLiteral("unloadPage"); // runs Command1_Click
    }
    *behaviours = out;
    return true;
}

} // namespace sc
