/*
 * Builds the help text from the key table and shows it in one dialog that is rebuilt only after it
 * has been closed. helpHtml writes a Chinese half and then an English half; each fills its four
 * place sections with keyItems, and both About blocks take the version and the issues link.
 * installHelpKey reacts to Forms::windowLoaded and gives every top-level window an F1 action that
 * calls showHelpWindow.
 */
#include "shell/help_window.h"

#include "shell/dialog_fit.h"
#include "shell/key_table.h"

#include "model/forms.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <set>
#include <string_view>

namespace sc {

namespace {

// Used twice in each About block, once as the link target and once as its visible text, because
// both %2 placeholders take it.
const QString issuesPage = QStringLiteral("https://github.com/hongyao-servo/servo-course/issues");

// The keys of one place, from the key table, as list items in one language.
QString keyItems(KeyPlace where, bool chinese)
{
    // Several rows share one action (Return, Enter, Space and Esc are all "enter" on the title
    // screen). `done` keeps only the first row of each action, so that place gets one item, such
    // as "Return、Enter、Space、Esc：进入主窗口。".
    QString items;
    std::set<std::string_view> done;
    for (const CourseKey& k : courseKeys()) {
        if (k.where != where || !done.insert(k.action).second)
            continue;
        // keysOf does not filter by place, so the item lists every key of the action. The key
        // names are HTML-escaped so that they appear as plain characters.
        const QString keys = keysOf(k.action, chinese ? QStringLiteral("、") : QStringLiteral(", ")).toHtmlEscaped();
        const QString text = QString::fromUtf8(chinese ? k.zh : k.en).toHtmlEscaped();
        // The Chinese item uses the full-width colon and full stop; the English one uses ": " and
        // ".".
        items += chinese ? QStringLiteral("<li>%1：%2。</li>").arg(keys, text) : QStringLiteral("<li>%1: %2.</li>").arg(keys, text);
    }
    return items;
}

} // namespace

QString helpHtml()
{
    const QString version = QCoreApplication::applicationVersion();
    const auto zh = [](KeyPlace where) { return keyItems(where, true); };
    const auto en = [](KeyPlace where) { return keyItems(where, false); };
    // A single arg call with four strings fills %1 to %4 in one pass, so a % inside the inserted
    // items is not read as another placeholder.
    return QStringLiteral("<h2>泓曜伺服讲座 使用帮助</h2>"
                          "<h3>片头画面</h3><ul>%1"
                          "<li>单击标题画面：进入主窗口。单击标题画面以外的区域：结束课程。</li></ul>"
                          "<h3>主窗口</h3><ul>"
                          "<li>菜单栏就是课程目录：“概述”“接线”“参数讲解”下的每一项打开一页；灰色的项目暂无内容。"
                          "“退出”结束课程，打开的页面随之关闭。</li>%2</ul>"
                          "<h3>页面</h3><ul>%3"
                          "<li>已打开的页面在菜单中显示为灰色，关闭后可再次选择。</li></ul>"
                          "<h3>任何窗口</h3><ul>%4</ul>")
               .arg(zh(KeyPlace::Title), zh(KeyPlace::Main), zh(KeyPlace::Page), zh(KeyPlace::Any))
        + QStringLiteral("<h3>关于</h3>"
                         "<p>版本 %1。许可证：GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）。<br>"
                         "报告问题：<a href=\"%2\">%2</a></p>"
                         "<hr>")
              .arg(version, issuesPage)
        + QStringLiteral("<h2>HY Servo Course — help</h2>"
                         "<h3>Title screen</h3><ul>%1"
                         "<li>Click the title picture: the main window opens. Click outside it: the course ends.</li></ul>"
                         "<h3>Main window</h3><ul>"
                         "<li>The menu bar is the table of contents: every item under 概述 (overview), 接线 (wiring) "
                         "and 参数讲解 (parameters) opens a page; greyed items have no page yet. 退出 (exit) ends the "
                         "course and closes every open page.</li>%2</ul>"
                         "<h3>Pages</h3><ul>%3"
                         "<li>An open page's menu item is greyed; it can be chosen again once the page is closed.</li></ul>"
                         "<h3>Any window</h3><ul>%4</ul>")
              .arg(en(KeyPlace::Title), en(KeyPlace::Main), en(KeyPlace::Page), en(KeyPlace::Any))
        + QStringLiteral("<h3>About</h3>"
                         "<p>Version %1. Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).<br>"
                         "Report a problem: <a href=\"%2\">%2</a></p>")
              .arg(version, issuesPage);
}

QWidget* showHelpWindow()
{
    // The QPointer empties itself when the dialog is deleted. With WA_DeleteOnClose that happens
    // on Close, on Escape or on the title bar's close button. An open dialog is reused as it is,
    // and a closed one is built again.
    static QPointer<QDialog> window;
    if (!window) {
        // The dialog has no parent, so it stands as its own window whichever window asked for
        // help.
        window = new QDialog;
        window->setObjectName(QStringLiteral("helpWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(QStringLiteral("帮助 Help — 泓曜伺服讲座"));
        auto* text = new QTextBrowser(window);
        text->setOpenExternalLinks(true);
        text->setAccessibleName(QStringLiteral("泓曜伺服讲座 使用帮助 HY Servo Course — help"));
        text->setHtml(helpHtml());
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("关闭 Close"));
        // Close emits rejected, and reject ends the dialog; because of WA_DeleteOnClose, ending it
        // also deletes it.
        QObject::connect(buttons, &QDialogButtonBox::rejected, window.data(), &QDialog::reject);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(text);
        layout->addWidget(buttons);
        fitOnScreen(window, QSize(560, 520)); // the text scrolls where the screen is smaller
    }
    // raise and activateWindow bring a dialog that is hidden behind the pages to the front and
    // give it the keyboard focus.
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void installHelpKey(Forms& forms)
{
    // In any window: the action sits on every top-level window as it loads, and with an
    // application-wide context one visible window carrying it is enough.
    QObject::connect(&forms, &Forms::windowLoaded, &forms, [](LiveWindow* window) {
        // Windows described as MDI children live inside another window, which carries the action
        // itself. The application-wide shortcut context then serves them too.
        if (window->description().mdiChild)
            return;
        // The action is parented to the frame and dies with it. keyAction would throw if the table
        // had no Action row for "help"; the F1 row provides one.
        QObject::connect(keyAction("help", window->frame(), window->frame(), Qt::ApplicationShortcut), &QAction::triggered,
                         [] { showHelpWindow(); });
    });
}

} // namespace sc
