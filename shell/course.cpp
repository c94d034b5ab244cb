#include "shell/course.h"

#include "pages/course_pages.h"
#include "pages/page_lifecycle.h"
#include "artwork/course_pictures.h"
#include "shell/font_warmup.h"
#include "shell/keyboard_access.h"
#include "shell/main_window.h"
#include "shell/menu_item_accessibility.h"
#include "shell/page_area.h"
#include "shell/splash_screen.h"
#include "shell/window_button_icons.h"

#include <QMainWindow>

#include <string>

namespace sc {

std::vector<WindowDescription> courseWindows()
{
    std::vector<WindowDescription> all{mainWindow(), splashScreen()};
    for (auto& page : coursePages())
        all.push_back(std::move(page));
    return all;
}

namespace {

bool hasOwnHandler(const WindowDescription& w, const std::string& handler)
{
    return w.handlers.contains(handler);
}

void bindPage(Forms& forms, const WindowDescription* page)
{
    const std::string name = page->name;
    forms.bind("MDIForm1", page->menuItem + "_Click", [name](Event& e) { openPage(e.forms, name); });
    // A page with more to do on closing (the control-mode page) calls closePage itself.
    if (!hasOwnHandler(*page, "Command1_Click"))
        forms.bind(name, "Command1_Click", [name](Event& e) { closePage(e.forms, name); });
    // Every way a page goes away (close box, Ctrl+F4, the main window's end) runs its closing.
    if (!hasOwnHandler(*page, "Form_Unload"))
        forms.bind(name, "Form_Unload", [name](Event& e) { e.forms.deliver(name, "Command1_Click"); });
}

} // namespace

void bindCourse(Forms& forms)
{
    forms.setPictureDrawing(coursePictureDrawing());
    for (const auto& w : forms.catalogue())
        if (!w.menuItem.empty())
            bindPage(forms, &w);

    // Not handlers of the course: toolkit glue for the page area (keys, maximized state, and the
    // page's window buttons, whose icons would otherwise pile up in the pixmap cache).
    keepWindowButtonIconsStable();
    installMenuItemAccessibility();
    forms.bind("MDIForm1", "Form_Load", [](Event& e) {
        setUpPageArea(e.window.frame());
        keyboardMenu(qobject_cast<QMainWindow*>(e.window.frame()));
    });

    // Glue as well: the fonts are loaded while the title screen waits for the learner's click.
    if (const auto* splash = forms.description("show1")) {
        const auto own = splash->handlers.find("Form_Load");
        Handler load = own != splash->handlers.end() ? own->second : Handler();
        forms.bind("show1", "Form_Load", [load](Event& e) {
            if (load)
                load(e);
            warmUpFontsAfterFirstPaint(e.window.frame());
        });
    }
}

} // namespace sc
