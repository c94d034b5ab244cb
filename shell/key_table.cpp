/*
 * Holds the course's single key table and derives everything else from it. The derived forms are
 * the table for callers, names for places and standard keys, a JSON dump, the keys of one action
 * joined into text, and QActions that carry the keys. Only rows whose carrier is Action become
 * shortcuts; Filter and Widget rows only describe keys that other code or the widgets handle. The
 * table's order is the help window's order and also the order keysOf joins keys in.
 */
#include "shell/key_table.h"

#include <QAction>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QWidget>

#include <stdexcept>
#include <string>

namespace sc {

namespace {

using SK = QKeySequence;
// Short aliases for the table rows. Each row reads key, standard key, place, carrier, action id,
// Chinese text, English text. A key may appear in more than one row: Esc is "enter" on the title
// screen and "close-window" anywhere else. The standard column only names a key; keyAction builds
// shortcuts from the key text alone.
constexpr auto Title = KeyPlace::Title;
constexpr auto Main = KeyPlace::Main;
constexpr auto Page = KeyPlace::Page;
constexpr auto Any = KeyPlace::Any;
constexpr auto Action = KeyCarrier::Action;
constexpr auto Filter = KeyCarrier::Filter;
constexpr auto Widget = KeyCarrier::Widget;
constexpr std::nullopt_t none = std::nullopt;

// The order is the help window's: by place, then as a learner meets the keys.
const std::vector<CourseKey> table = {
    {"Return", none, Title, Filter, "enter", "进入主窗口", "open the main window"},
    {"Enter", none, Title, Filter, "enter", "进入主窗口", "open the main window"},
    {"Space", none, Title, Filter, "enter", "进入主窗口", "open the main window"},
    {"Esc", none, Title, Filter, "enter", "进入主窗口", "open the main window"},

    {"Alt", none, Main, Widget, "menu", "进入菜单栏（课程目录），用方向键选择，按回车键打开",
     "enter the menu bar (the table of contents); choose with the arrow keys, open with Return"},
    {"F10", none, Main, Action, "menu", "进入菜单栏（课程目录），用方向键选择，按回车键打开",
     "enter the menu bar (the table of contents); choose with the arrow keys, open with Return"},
    {"Ctrl+F", SK::Find, Main, Action, "find",
     "查找。在所有页面的标题、文字（包括选择后才显示的说明）、菜单和图片说明中查找，例如参数号 Pr45、信号名 CCWL；"
     "按回车键或双击打开找到的页面并标出找到的位置，Esc 关闭查找窗口",
     "find. Searches every page's title, text (explanations shown only after a choice too), menu captions and "
     "picture descriptions, for instance a parameter number (Pr45) or a signal name (CCWL); Return or a double "
     "click opens the page at the place found and marks it; Esc closes the find window"},
    {"Ctrl+=", none, Main, Action, "zoom-in", "放大所有页面（至 400 %）", "zoom every page in (up to 400 %)"},
    {"Ctrl++", SK::ZoomIn, Main, Action, "zoom-in", "放大所有页面（至 400 %）", "zoom every page in (up to 400 %)"},
    {"Ctrl+-", SK::ZoomOut, Main, Action, "zoom-out", "缩小所有页面（至 50 %）", "zoom every page out (down to 50 %)"},
    {"Ctrl+Wheel", none, Main, Filter, "zoom-wheel", "按住 Ctrl 转动滚轮：放大、缩小所有页面",
     "Ctrl with the wheel: zoom every page in or out"},
    {"Ctrl+0", none, Main, Action, "zoom-reset", "恢复原始大小", "back to the stored size"},
    {"Ctrl+9", none, Main, Action, "zoom-fit", "页面完整显示在窗口中，并随窗口大小调整。缩放在下次启动时保留",
     "each page whole in the window, kept fitted as the window changes size. The zoom is kept for the next start"},

    {"Ctrl+F4", SK::Close, Page, Action, "close-page", "关闭当前页面（也可用页面上的绿色关闭按钮或窗口的关闭按钮）",
     "close the front page (its green close button and the window's close button do too)"},
    {"Ctrl+W", SK::Close, Page, Action, "close-page", "关闭当前页面（也可用页面上的绿色关闭按钮或窗口的关闭按钮）",
     "close the front page (its green close button and the window's close button do too)"},
    {"Ctrl+F6", SK::NextChild, Page, Action, "next-page", "切换到下一个打开的页面", "bring the next open page to the front"},
    // The page area's own Ctrl+Tab goes by the order the pages were last used in.
    {"Ctrl+Tab", SK::NextChild, Page, Widget, "next-page", "切换到下一个打开的页面", "bring the next open page to the front"},
    {"Tab", none, Page, Widget, "next-control", "在页面内移动焦点", "move the focus on a page"},
    {"Shift+Tab", none, Page, Widget, "next-control", "在页面内移动焦点", "move the focus on a page"},
    {"Up", none, Page, Widget, "choose-option", "在选项组内选择", "choose within an option group"},
    {"Down", none, Page, Widget, "choose-option", "在选项组内选择", "choose within an option group"},
    {"Left", none, Page, Widget, "choose-option", "在选项组内选择", "choose within an option group"},
    {"Right", none, Page, Widget, "choose-option", "在选项组内选择", "choose within an option group"},
    {"Space", none, Page, Widget, "click", "选择或单击焦点所在的控件", "choose or click the control with the focus"},
    {"PgUp", SK::MoveToPreviousPage, Page, Widget, "scroll-vertical", "页面超出窗口时上下滚动",
     "scroll up and down where a page is larger than the window"},
    {"PgDown", SK::MoveToNextPage, Page, Widget, "scroll-vertical", "页面超出窗口时上下滚动",
     "scroll up and down where a page is larger than the window"},
    {"Shift+PgUp", none, Page, Widget, "scroll-sideways", "左右滚动", "scroll sideways"},
    {"Shift+PgDown", none, Page, Widget, "scroll-sideways", "左右滚动", "scroll sideways"},
    {"Ctrl+Home", SK::MoveToStartOfDocument, Page, Widget, "scroll-ends", "到顶、到底", "to the top, to the end"},
    {"Ctrl+End", SK::MoveToEndOfDocument, Page, Widget, "scroll-ends", "到顶、到底", "to the top, to the end"},
    {"Wheel", none, Page, Filter, "scroll-wheel", "滚动页面（在控件上也可以）", "scroll the page (over its controls too)"},

    {"F1", SK::HelpContents, Any, Action, "help", "本帮助（含版本和许可证）", "this help, with the version and licence"},
    {"Esc", SK::Cancel, Any, Widget, "close-window", "关闭帮助窗口或查找窗口", "close the help or the find window"},
};

} // namespace

const std::vector<CourseKey>& courseKeys()
{
    // A static table, so the reference stays valid for the whole run.
    return table;
}

const char* placeName(KeyPlace where)
{
    switch (where) {
    case KeyPlace::Title: return "title";
    case KeyPlace::Main: return "main";
    case KeyPlace::Page: return "page";
    case KeyPlace::Any: return "any";
    }
    // Reached only for a value outside the four enumerators, such as one cast from an integer.
    return "any";
}

QString standardKeyName(const std::optional<QKeySequence::StandardKey>& standard)
{
    if (!standard)
        return {};
    // StandardKey is registered with Qt's meta-object system, so its numeric value maps back to
    // its enumerator name; SK::HelpContents gives "HelpContents".
    return QString::fromLatin1(QMetaEnum::fromType<QKeySequence::StandardKey>().valueToKey(*standard));
}

QByteArray courseKeysJson()
{
    QJsonArray rows;
    for (const CourseKey& k : table) {
        const QString standard = standardKeyName(k.standard);
        // An absent standard key becomes JSON null, not "". The carrier is not written. Key, place
        // and action are plain ASCII, while the help texts are decoded as UTF-8.
        rows.append(QJsonObject{
            {"key", QString::fromLatin1(k.key)},
            {"standard", standard.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(standard)},
            {"where", QString::fromLatin1(placeName(k.where))},
            {"action", QString::fromLatin1(k.action)},
            {"zh", QString::fromUtf8(k.zh)},
            {"en", QString::fromUtf8(k.en)},
        });
    }
    // The F1 row comes out as {"key": "F1", "standard": "HelpContents", "where": "any", "action":
    // "help", ...}.
    return QJsonDocument(rows).toJson(QJsonDocument::Indented);
}

QString keysOf(std::string_view action, const QString& separator)
{
    // Place and carrier are ignored. "close-page" gives "Ctrl+F4" and "Ctrl+W" in table order, and
    // an action that no row has gives an empty string.
    QStringList keys;
    for (const CourseKey& k : table)
        if (k.action == action)
            keys << QString::fromLatin1(k.key);
    return keys.join(separator);
}

QAction* keyAction(std::string_view action, QWidget* window, QObject* owner, Qt::ShortcutContext context)
{
    QList<QKeySequence> shortcuts;
    for (const CourseKey& k : table) {
        // Widget and Filter rows are skipped. "menu" therefore gets F10 only, because the Alt row
        // is carried by the menu bar itself.
        if (k.action != action || k.carrier != KeyCarrier::Action)
            continue;
        // PortableText reads the names as written in the table, whatever the platform's native
        // names are.
        const QKeySequence key(QString::fromLatin1(k.key), QKeySequence::PortableText);
        shortcuts << key;
        // Where + is a shifted key, Ctrl++ arrives as Ctrl+Shift++; both mean the same to a learner.
        if (key.count() == 1 && key[0].key() == Qt::Key_Plus)
            shortcuts << QKeySequence(key[0].keyboardModifiers() | Qt::ShiftModifier | Qt::Key_Plus);
    }
    if (shortcuts.isEmpty())
        throw std::invalid_argument("no key of the course carries the action " + std::string(action));
    auto* a = new QAction(owner);
    // Naming the action after its id, such as "help" or "zoom-in", lets it be found among the
    // window's children.
    a->setObjectName(QString::fromLatin1(action.data(), qsizetype(action.size())));
    a->setShortcuts(shortcuts);
    a->setShortcutContext(context);
    // Adding the action to the window is what makes its shortcuts live. The owner decides only
    // when the action is deleted.
    window->addAction(a);
    return a;
}

} // namespace sc
