#include "shell/splash_screen.h"

#include "shell/keyboard_access.h"

#include "model/controls.h"
#include "model/forms.h"

#include <QObject>
#include <QWidget>

#include <cstdint>

namespace sc {

namespace {

std::string picture(const char* file) { return std::string(":/assets/show1/") + file; }

// The window's one variable: the frame that the next tick shows. It is a child of the
// window's widget, so every load starts again at 0 and the counter dies with the window.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QObject* window) : QObject(window) { setObjectName(objectNameFor); }
    static constexpr const char* objectNameFor = "show1.frameCounter";
    std::int16_t next = 0;
};

FrameCounter& frameCounter(LiveWindow& w)
{
    auto* counter = w.frame()->findChild<FrameCounter*>(FrameCounter::objectNameFor, Qt::FindDirectChildrenOnly);
    return counter ? *counter : *new FrameCounter(w.frame());
}

void formLoad(Event& e)
{
    e.window.setWidth(12000);
    frameCounter(e.window);
    // The catalogue card asks the learner to press Return: the usual keys leave like a click.
    clickOnKeys(e.forms, e.window.frame(), "show1", "Image1_Click");
}

void timer1Timer(Event& e)
{
    auto& counter = frameCounter(e.window);
    e.window.setPicture("Imgmain", -1, e.window.picture("Image2", counter.next));
    counter.next = std::int16_t(counter.next + 1);
    if (counter.next == 8)
        counter.next = 0;
}

// Leaving the title screen: the window (and its timer) goes first, then the main window opens.
void image1Click(Event& e)
{
    Forms& forms = e.forms; // e.window dies with the unload
    forms.unload("show1");
    forms.show("MDIForm1");
}

// Only the strip outside the title picture reaches the window itself; nothing is unloaded.
void endProgram(Event& e) { e.forms.end(); }

} // namespace

WindowDescription splashScreen()
{
    WindowDescription w;
    w.name = "show1";
    w.kind = WindowKind::Form;
    w.controlBox = false;
    w.clientLeft = 60;
    w.clientTop = 60;
    w.clientWidth = 11880;
    w.clientHeight = 8880;
    w.windowState = WindowState::Maximized;
    w.startUpPosition = StartUpPosition::SystemDefault;
    w.controls = {
        PictureBox("Picture1", 0, 0, 12000, 9000, 0, {
            Timer("Timer1", 5040, 7440, 700),
            Image({"Image2", 0}, 3840, 6840, 1095, 975, picture("Image2_0.bmp")).stretched().hidden(),
            Image({"Image2", 7}, 2160, 6960, 1095, 975, picture("Image2_7.bmp")).stretched().hidden(),
            Image({"Image2", 6}, 360, 6960, 1095, 855, picture("Image2_6.bmp")).stretched().hidden(),
            Image({"Image2", 5}, 360, 5520, 1095, 975, picture("Image2_5.bmp")).stretched().hidden(),
            Image({"Image2", 4}, 360, 4200, 975, 855, picture("Image2_4.bmp")).stretched().hidden(),
            Image({"Image2", 3}, 360, 3120, 975, 855, picture("Image2_3.bmp")).stretched().hidden(),
            Image({"Image2", 2}, 480, 1920, 1095, 855, picture("Image2_2.bmp")).stretched().hidden(),
            Image({"Image2", 1}, 840, 480, 1335, 1215, picture("Image2_1.bmp")).stretched().hidden(),
            Image("Imgmain", 3840, 2760, 4290, 3225, picture("Image2_0.bmp")).stretched(),
            Image("Image1", 0, 0, 12000, 9000, picture("Image1.bmp")).stretched(),
        }),
    };
    w.handlers = {
        {"Form_Load", formLoad},
        {"Timer1_Timer", timer1Timer},
        {"Image1_Click", image1Click},
        {"Imgmain_Click", image1Click},
        {"Form_Click", endProgram},
        {"Form_DblClick", endProgram},
    };
    return w;
}

} // namespace sc
