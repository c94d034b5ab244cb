#include "shell/help_window.h"

#include "shell/dialog_fit.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace sc {

namespace {

const QString issuesPage = QStringLiteral("https://github.com/hongyao-servo/servo-course/issues");

class HelpKey : public QObject {
public:
    using QObject::QObject;

protected:
    // A key press travels up from the focused control to its window; the first sight of F1 is enough.
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(e);
        if (key->key() != Qt::Key_F1 || (key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        showHelpWindow();
        return true;
    }
};

} // namespace

QString helpHtml()
{
    const QString version = QCoreApplication::applicationVersion();
    return QStringLiteral(
               "<h2>泓曜伺服讲座 使用帮助</h2>"
               "<h3>片头画面</h3><ul>"
               "<li>单击标题画面，或按回车键、空格键、Esc 键：进入主窗口。</li>"
               "<li>单击标题画面以外的区域：结束课程。</li></ul>"
               "<h3>主窗口</h3><ul>"
               "<li>菜单栏就是课程目录：“概述”“接线”“参数讲解”下的每一项打开一页；灰色的项目暂无内容。</li>"
               "<li>按 Alt 键或 F10 键进入菜单栏，用方向键选择，按回车键打开。</li>"
               "<li>“退出”结束课程，打开的页面随之关闭。</li>"
               "<li>Ctrl+F：查找。在所有页面的标题、文字（包括选择后才显示的说明）、菜单和图片说明中查找，"
               "例如参数号 Pr45、信号名 CCWL；按回车键或双击打开找到的页面并标出找到的位置，Esc 关闭查找窗口。</li></ul>"
               "<h3>页面</h3><ul>"
               "<li>关闭页面：页面上的绿色关闭按钮、窗口的关闭按钮、Ctrl+F4 或 Ctrl+W。</li>"
               "<li>在打开的页面之间切换：Ctrl+F6 或 Ctrl+Tab。</li>"
               "<li>在页面内移动焦点：Tab 和 Shift+Tab；选项组内用方向键；空格键选择或单击。</li>"
               "<li>已打开的页面在菜单中显示为灰色，关闭后可再次选择。</li></ul>"
               "<h3>缩放与滚动</h3><ul>"
               "<li>放大、缩小所有页面（50 % 至 400 %）：Ctrl+=（或 Ctrl++）、Ctrl+-，或按住 Ctrl 转动滚轮。</li>"
               "<li>Ctrl+0：恢复原始大小。Ctrl+9：页面完整显示在窗口中，并随窗口大小调整。缩放在下次启动时保留。</li>"
               "<li>页面超出窗口时：PageUp、PageDown 上下滚动，Shift+PageUp、Shift+PageDown 左右滚动，"
               "Ctrl+Home、Ctrl+End 到顶、到底；也可用滚轮和滚动条。</li></ul>"
               "<p>F1：本帮助（任何窗口中均可）。Esc：关闭本帮助。</p>"
               "<h3>关于</h3>"
               "<p>版本 %1。许可证：GNU 通用公共许可证第 3 版或更高版本（GPL-3.0-or-later）。<br>"
               "报告问题：<a href=\"%2\">%2</a></p>"
               "<hr>"
               "<h2>HY Servo Course — help</h2>"
               "<h3>Title screen</h3><ul>"
               "<li>Click the title picture, or press Return, Space or Esc: the main window opens.</li>"
               "<li>Click outside the title picture: the course ends.</li></ul>"
               "<h3>Main window</h3><ul>"
               "<li>The menu bar is the table of contents: every item under 概述 (overview), 接线 (wiring) "
               "and 参数讲解 (parameters) opens a page; greyed items have no page yet.</li>"
               "<li>Alt or F10 enters the menu bar; choose with the arrow keys, open with Return.</li>"
               "<li>退出 (exit) ends the course and closes every open page.</li>"
               "<li>Ctrl+F: find. Searches every page's title, text (explanations shown only after a choice too), menu "
               "captions and picture descriptions, for instance a parameter number (Pr45) or a signal name (CCWL); Return "
               "or a double click opens the page at the place found and marks it; Esc closes the find window.</li></ul>"
               "<h3>Pages</h3><ul>"
               "<li>Close a page: its green close button, the window's close button, Ctrl+F4 or Ctrl+W.</li>"
               "<li>Move between open pages: Ctrl+F6 or Ctrl+Tab.</li>"
               "<li>Move the focus on a page: Tab and Shift+Tab; the arrow keys within an option group; Space chooses or clicks.</li>"
               "<li>An open page's menu item is greyed; it can be chosen again once the page is closed.</li></ul>"
               "<h3>Zoom and scrolling</h3><ul>"
               "<li>Zoom every page in or out (50 % to 400 %): Ctrl+= (or Ctrl++) and Ctrl+-, or Ctrl with the wheel.</li>"
               "<li>Ctrl+0: back to the stored size. Ctrl+9: each page whole in the window, kept fitted as the window "
               "changes size. The zoom is kept for the next start.</li>"
               "<li>Where a page is larger than the window: PageUp and PageDown scroll up and down, Shift+PageUp and "
               "Shift+PageDown sideways, Ctrl+Home and Ctrl+End to the top and the end; the wheel and the scroll bars too.</li></ul>"
               "<p>F1: this help, in any window. Esc: close it.</p>"
               "<h3>About</h3>"
               "<p>Version %1. Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).<br>"
               "Report a problem: <a href=\"%2\">%2</a></p>")
        .arg(version, issuesPage);
}

QWidget* showHelpWindow()
{
    static QPointer<QDialog> window;
    if (!window) {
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
        QObject::connect(buttons, &QDialogButtonBox::rejected, window.data(), &QDialog::reject);
        auto* layout = new QVBoxLayout(window);
        layout->addWidget(text);
        layout->addWidget(buttons);
        fitOnScreen(window, QSize(560, 520)); // the text scrolls where the screen is smaller
    }
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

void installHelpKey(QApplication& app)
{
    app.installEventFilter(new HelpKey(&app));
}

} // namespace sc
