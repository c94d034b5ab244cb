// The encoder-cable wiring drawing with the two rules for the cable.
#include "pages/course_page.h"

namespace sc {

namespace {

std::string spaces(int n) { return std::string(std::size_t(n), ' '); }

} // namespace

WindowDescription encoderPage()
{
    // The note has no line breaks of its own: each run of spaces falls where the label's width
    // breaks the line, so every stretch between two runs shows as one line.
    const std::string note = "1〕采用双绞屏" + spaces(4) + "蔽线；" + spaces(16) + "2〕电缆线最大" + spaces(4)
        + "长度是20米" + spaces(4) + "，若太长，" + spaces(4) + "推荐采用双" + spaces(4) + "线以减少电"
        + spaces(4) + "压跌落。";

    return Page("Frm编码器", "编码器接线", "M编码器", 4680, 3195, std::nullopt, {
        CloseButton(11160, 120, 2),
        Label({"Label1", 1}, 8280, 2160, 3375, 4695, note, songti(24, Bold), 1).back(rgb(192, 192, 192)),
        Label({"Label1", 0}, 8160, 1320, 3495, 615, "编码器接线说明", songti(24, Bold), 0)
            .back(rgb(255, 255, 0)).fore(rgb(0, 0, 0)),
        Image("Image1", 0, 0, 7815, 8370, ":/assets/Frm编码器/Image1.bmp").stretched(),
    });
}

} // namespace sc
