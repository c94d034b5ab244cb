#include "page_table.h"

#include <algorithm>

namespace sc {

const std::array<PageEntry, 27> pageTable{{
    {"FRM伺服驱动器", "伺服驱动器", "m伺服驱动器"},
    {"FRM伺服电机", "伺服电机", "M伺服电机"},
    {"Frm电路概图", "电路概图", "M概图"},
    {"Frm原理框图", "原理框图", "原理框图"},
    {"Frm控制方式", "控制方式", "控制方式"},
    {"frm主回路", "主回路接线", "M主回路"},
    {"Frm编码器", "编码器接线", "M编码器"},
    {"FrmIF开关量输入", "开关量输入", "M开关量输入"},
    {"FrmIF模拟量输入", "模拟量输入", "M模拟量输入"},
    {"FrmIF开关量输出", "开关量输出", "M开关量输出"},
    {"FrmIF数字量输出", "数字量输出", "M数字量输出"},
    {"frmPR02", "Pr02", "PR02"},
    {"frmPR03", "Pr03", "PR03"},
    {"frmPR04", "Pr04", "pr04"},
    {"frmPR05", "Pr05", "pr05"},
    {"frmPR06", "Pr06", "pr06"},
    {"frmPR10", "Pr10", "pr10"},
    {"frmPR11", "Pr11", "pr11"},
    {"frmPR12", "Pr12", "pr12"},
    {"frmPR44", "Pr44", "pr44"},
    {"frmPR45", "Pr45", "pr45"},
    {"frmPR50", "Pr50", "PR50"},
    {"frmPR51", "Pr51", "PR51"},
    {"frmPR52", "Pr52", "PR52"},
    {"frmPR53_56", "Pr53、54、55、56", "PR53_56"},
    {"frmPR57", "Pr57", "pr57"},
    {"frmPR58_59", "Pr58、59", "pr58_59"},
}};

const PageEntry* findPage(std::string_view page)
{
    auto it = std::ranges::find(pageTable, page, &PageEntry::page);
    return it == pageTable.end() ? nullptr : &*it;
}

} // namespace sc
