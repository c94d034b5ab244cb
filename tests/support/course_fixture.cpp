/*
 * Builds the running course from a test's options, then drives it the way the learner would.
 * setupFrom turns the options into the program's own start-up setup: the given windows, the
 * fixture's clock in place of the toolkit's timers, and a settings file. The constructor then
 * leaves the title screen unless told to stay on it. The remaining methods find windows, pages and
 * menu actions through forms, and deliver menu handlers by name.
 */
#include "support/course_fixture.h"

#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace sc::test {

namespace {

// Dies with a message rather than returning null, since every window the course builds needs a
// widget application.
QApplication& application()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        qFatal("the course fixture needs a QApplication (QTEST_MAIN in a widget test)");
    return *app;
}

// Moves the windows out of options, so options.windows is empty afterwards; a settings file the
// test names, empty included, is passed on unchanged.
RunningCourse::Setup setupFrom(Course::Options& options, ManualClock& clock, const QTemporaryDir& settingsDir)
{
    RunningCourse::Setup setup;
    setup.windows = std::move(options.windows);
    if (options.handDrivenClock)
        setup.ticker = clock.factory();
    setup.settingsFile = options.settingsFile.value_or(settingsDir.filePath(QStringLiteral("servo-course.conf")));
    return setup;
}

} // namespace

// clock and m_settingsDir are declared before m_running, so they already exist when setupFrom
// hands them to it.
Course::Course(Options options)
    : m_running(application(), setupFrom(options, clock, m_settingsDir)), forms(m_running.forms()), zoomKeys(m_running.zoomKeys())
{
    if (!options.stayOnTitleScreen)
        enter();
}

void Course::enter()
{
    // QVERIFY returns from enter on failure, so a failed step ends enter there.
    LiveWindow* title = forms.window("show1");
    QVERIFY2(title, "the title screen is not shown");
    QTest::keyClick(title->frame(), Qt::Key_Return);
    QVERIFY2(forms.isLoaded("MDIForm1"), "Return did not leave the title screen");
    // Keys reach an active window only; its shortcuts wait for that too.
    QVERIFY(QTest::qWaitForWindowActive(mainFrame()));
}

QMainWindow* Course::mainFrame() const
{
    return forms.mainWindow();
}

QAction* Course::item(std::string_view name) const
{
    // A missing item is fatal, not null, so callers such as choose can use the result directly.
    QAction* action = mainFrame()->findChild<QAction*>(QString::fromUtf8(name.data(), qsizetype(name.size())));
    if (!action)
        qFatal("no menu item %.*s", int(name.size()), name.data());
    return action;
}

void Course::choose(std::string_view name) const
{
    item(name)->trigger();
}

LiveWindow* Course::open(std::string_view item, std::string_view page) const
{
    // Calls the handler by its name, which skips the action's enabled state.
    forms.deliver("MDIForm1", std::string(item) + "_Click");
    return forms.window(page);
}

QMdiSubWindow* Course::frontPage() const
{
    return forms.mdiArea()->activeSubWindow();
}

QWidget* Course::frameOf(std::string_view window) const
{
    LiveWindow* w = forms.window(window);
    return w ? w->frame() : nullptr;
}

int Course::windowsOf(std::string_view page) const
{
    int n = 0;
    // Each match adds 1 (true), so two windows named "frmPR02" give 2.
    for (auto* sub : forms.mdiArea()->findChildren<QMdiSubWindow*>())
        n += sub->objectName() == QString::fromUtf8(page.data(), qsizetype(page.size()));
    return n;
}

void Course::settle()
{
    // Only deferred deletes are delivered; other posted events stay queued.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Course::exit() const
{
    forms.deliver("MDIForm1", "退出_Click");
    QCoreApplication::processEvents();
}

} // namespace sc::test
