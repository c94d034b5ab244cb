// The course's start-up as shell/main.cpp does it, for the start-up and memory children.
#pragma once

#include "shell/app_icon.h"
#include "shell/course.h"
#include "shell/menu_font.h"
#include "shell/toolkit_language.h"

#include <QApplication>

namespace bench {

// Keep in step with shell/main.cpp: everything it does before the event loop runs.
inline void startCourse(QApplication& app, sc::Forms& forms)
{
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(sc::courseIcon());
    sc::applyMenuFont();
    sc::installToolkitChinese(app);
    sc::bindCourse(forms);
    forms.show("show1");
}

// The learner's click on the title picture, beside the animation display.
void clickTitlePicture(sc::Forms& forms);

} // namespace bench
