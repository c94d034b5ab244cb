#include "shell/main_window.h"

#include "shell/menu_tree.h"

#include "model/forms.h"
#include "pages/course_pages.h"

#include <algorithm>

namespace sc {

namespace {

// An item is choosable when it opens a page or the main window handles it; the others are
// greyed, waiting for their page.
// The captions keep their runs of spaces and their mixed brackets: with a menu font whose
// Latin characters are equally wide, every description starts in the tenth column.
std::vector<MenuItem> menuTree()
{
    return MenuTree()
        .item(1, "退出", "退出")
        .submenu(1, "概述", "概述")
        .item(2, "m伺服驱动器", "伺服驱动器")
        .item(2, "M伺服电机", "伺服电机")
        .item(2, "M概图", "概图")
        .item(2, "原理框图", "原理框图")
        .item(2, "控制方式", "控制方式")
        .submenu(1, "M接线", "接线")
        .item(2, "M主回路", "主回路")
        .item(2, "M编码器", "编码器")
        .submenu(2, "MIF", "I/F口控制信号")
        .item(3, "M开关量输入", "开关量输入")
        .item(3, "M模拟量输入", "模拟量输入")
        .item(3, "M数字量输入", "数字量输入")
        .item(3, "M开关量输出", "开关量输出")
        .item(3, "M模拟量输出", "模拟量输出")
        .item(3, "M数字量输出", "数字量输出")
        .submenu(1, "参数讲解", "参数讲解")
        .submenu(2, "M功能选择", "功能选择      〔00 - 0F〕")
        .item(3, "PR02", "02       (控制方式选择〕")
        .item(3, "PR03", "03       (转矩限制输入无效〕")
        .item(3, "pr04", "04       (驱动禁止输入无效)")
        .item(3, "pr05", "05       (速度设定内外选择〕")
        .item(3, "pr06", "06       (ZEROSPD输入选择)")
        .submenu(2, "M调节", "调节          〔10 - 2F)")
        .item(3, "pr10", "10       (第一位置环增益)")
        .item(3, "pr11", "11       (第一速度环增益)")
        .item(3, "pr12", "12       (第一速度环积分时间常数)")
        .submenu(2, "M位置控制", "位置控制       (30 - 4F)")
        .item(3, "pr40", "40")
        .item(3, "pr41", "41")
        .item(3, "pr42", "42")
        .item(3, "pr43", "43")
        .item(3, "pr44", "44       (每转输出脉冲数)")
        .item(3, "pr45", "45       (脉冲输出逻辑取反)")
        .item(3, "PR46_4B", "46-4B")
        .item(3, "PR4C", "4C")
        .submenu(2, "M速度和转矩控制", "速度和转矩控制 (50 - 5F)")
        .item(3, "PR50", "50       (速度指令输入增益)")
        .item(3, "PR51", "51       (速度指令输入逻辑取反)")
        .item(3, "PR52", "52       (速度指令零漂调整)")
        .item(3, "PR53_56", "53 - 56  (内部速度〕")
        .item(3, "pr57", "57       (JOG速度设定)")
        .item(3, "pr58_59", "58 - 59  (加速、减速时间设定)")
        .item(3, "PR5C", "5C       (转矩指令输入增益)")
        .item(3, "PR5D", "5D       (转矩指令输入取反)")
        .item(3, "PR5E", "5E       (转矩限制设置)")
        .item(2, "M逻辑顺序", "逻辑顺序      〔60 - 6F〕")
        .items();
}

void enableItemsThatAct(std::vector<MenuItem>& items, const std::vector<WindowDescription>& pages,
                        const std::map<std::string, Handler>& handlers)
{
    for (auto& item : items) {
        if (item.submenu) {
            enableItemsThatAct(item.children, pages, handlers);
            continue;
        }
        item.enabled = handlers.contains(item.name + "_Click")
            || std::ranges::any_of(pages, [&](const WindowDescription& p) { return p.menuItem == item.name; });
    }
}

} // namespace

WindowDescription mainWindow()
{
    WindowDescription w;
    w.name = "MDIForm1";
    w.kind = WindowKind::MDIForm;
    w.caption = "泓曜伺服讲座  Ver1.0";
    w.backColor = sys(SystemColour::ApplicationWorkspace);
    w.clientLeft = 165;
    w.clientTop = 735;
    w.clientWidth = 4680;
    w.clientHeight = 3195;
    w.windowState = WindowState::Maximized;
    w.startUpPosition = StartUpPosition::SystemDefault;
    w.autoShowChildren = false;
    w.menu = menuTree();
    // The program ends once the main window is gone; the pages close as it unloads them.
    w.handlers["退出_Click"] = [](Event& e) { e.forms.unload("MDIForm1"); };
    enableItemsThatAct(w.menu, coursePages(), w.handlers);
    return w;
}

} // namespace sc
