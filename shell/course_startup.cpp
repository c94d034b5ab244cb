#include "shell/course_startup.h"

#include "shell/app_icon.h"
#include "shell/course.h"
#include "shell/find_window.h"
#include "shell/help_window.h"
#include "shell/menu_font.h"
#include "shell/session_bus.h"
#include "shell/startup_environment.h"
#include "shell/toolkit_language.h"
#include "shell/window_placement.h"

#include <QApplication>

namespace sc {

void prepareForToolkit()
{
    avoidUnusableSessionBus();
    keepScaleFactorUsable();
}

RunningCourse::RunningCourse(QApplication& app, Setup setup)
{
    // Between the splash screen's unload and the main window's show no window is visible;
    // the program ends only when the runtime says so (no window left, or Forms::end).
    app.setQuitOnLastWindowClosed(false);
    applyMenuFont();
    installToolkitChinese(app);
    m_forms = std::make_unique<Forms>(setup.windows.empty() ? courseWindows() : std::move(setup.windows));
    if (setup.ticker)
        m_forms->setTickerFactory(std::move(setup.ticker));
    bindCourse(*m_forms);
    installHelpKey(*m_forms);
    installFindKey(*m_forms);
    rememberMainWindowPlacement(*m_forms, setup.settingsFile);
    m_settings = setup.settingsFile.isEmpty() ? std::make_unique<QSettings>()
                                              : std::make_unique<QSettings>(setup.settingsFile, QSettings::IniFormat);
    m_zoomKeys = std::make_unique<ZoomKeys>(*m_forms, *m_settings);
    QObject::connect(m_forms.get(), &Forms::programEnded, &app, &QApplication::quit);
    const LiveWindow* title = m_forms->show("show1");
    setCourseIconAfterFirstPaint(title ? title->frame() : nullptr);
}

} // namespace sc
