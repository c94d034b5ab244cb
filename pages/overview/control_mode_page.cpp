// The three control modes: one frame per mode, a large check box naming it and, hidden until the box
// is ticked, the lines that say how the mode is commanded. Frame indices do not follow the screen
// order: Frame1(1) is the top frame, Frame1(0) the middle one, Frame1(2) the bottom one.
#include "pages/course_page.h"

#include "pages/overview/control_mode_handlers.h"

namespace sc {

namespace {

// Runs of the user-defined character 0xADB6 close six of the explanation lines.
std::string userDefinedRun(int count)
{
    std::string run;
    for (int i = 0; i < count; ++i)
        run += "\uE12F";
    return run;
}

} // namespace

WindowDescription controlModePage()
{
    const Font frameFont = songti(12, Regular);
    const Font boxFont = heiti(21.75, Regular);
    const Font lineFont = songti(15, Bold);
    const Colour black = rgb(0, 0, 0);

    auto page = Page("Frm控制方式", "控制方式", "控制方式", 4680, 5565, sys(SystemColour::ActiveBorder), {
        CloseButton(11160, 120, 14),
        Frame({"Frame1", 2}, 120, 5520, 11655, 1575, "第三种", frameFont, 9, {
            CheckBox({"Check1", 2}, 120, 360, 2175, 855, "转矩方式", boxFont, 10),
            Label({"Label2", 6}, 3120, 1080, 8415, 375, "A〕 设置驱动器内的参数来限速  B〕输入模拟量电压限速" + userDefinedRun(6), lineFont, 13).hidden(),
            Label({"Label2", 5}, 2640, 240, 8775, 375, "1  输入DC －10V～+10V 指令电压调节电机的输出转矩" + userDefinedRun(2), lineFont, 12).hidden(),
            Label({"Label2", 4}, 3120, 720, 8295, 495, "此种方式下运行必须要进行速度限制，有如下两种方法：", lineFont, 11).hidden(),
        }),
        Frame({"Frame1", 1}, 120, 1560, 11655, 1695, "第一种", frameFont, 5, {
            CheckBox({"Check1", 0}, 120, 360, 2175, 855, "位置方式", boxFont, 6).fore(rgb(255, 0, 0)),
            Label({"Label2", 2}, 3000, 720, 8295, 735, "（电机转速与脉冲串频率相关，电机转动的角度与脉冲个数相关" + userDefinedRun(4), lineFont, 8).hidden(),
            Label({"Label2", 3}, 2640, 240, 8295, 495, "1  输入脉冲串来使电机定位运行" + userDefinedRun(7), lineFont, 7).hidden(),
        }).back(rgb(192, 192, 192)).fore(black),
        Frame({"Frame1", 0}, 120, 3720, 11655, 1335, "第二种", frameFont, 1, {
            CheckBox({"Check1", 1}, 120, 240, 2175, 855, "速度方式", boxFont, 2).fore(rgb(0, 0, 255)),
            Label({"Label2", 1}, 2640, 720, 8655, 495, "2  通过选用驱动器内设置的内部速度来调速" + userDefinedRun(7), lineFont, 4).hidden(),
            Label({"Label2", 0}, 2640, 240, 8775, 495, "1  输入DC －10V～+10V 指令电压调速" + userDefinedRun(7), lineFont, 3).hidden(),
        }).fore(black),
        Label("Label1", 240, 240, 10455, 735, "泓曜伺服可以进行如下三种方式的运行：", songti(26.25, Bold), 0),
    });
    page.handlers["Check1_Click"] = showModeExplanations;
    page.handlers["Command1_Click"] = closeControlModePage;
    return page;
}

} // namespace sc
