#include "shell/window_placement.h"

#include "model/forms.h"
#include "shell/settings_save.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QWindow>
#include <QSettings>

#include <algorithm>
#include <memory>

namespace sc {

namespace {

const QString geometryKey = QStringLiteral("MainWindow/geometry");

class PlacementKeeper : public QObject {
public:
    PlacementKeeper(Forms& forms, const QString& file) : QObject(&forms), m_forms(forms), m_file(file)
    {
        // On the main window itself as it loads: no need to watch the whole application.
        if (QMainWindow* main = forms.mainWindow())
            main->installEventFilter(this);
        connect(&forms, &Forms::windowLoaded, this, [this](LiveWindow* window) {
            if (window->description().kind == WindowKind::MDIForm)
                window->frame()->installEventFilter(this);
        });
        forms.bind("MDIForm1", "Form_Unload", [this](Event& e) { save(e.window.frame()); });
    }

protected:
    // Restored as the main window first shows, before it reaches the screen, so that it does not
    // appear maximized and then jump.
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() == QEvent::Show && receiver == m_forms.mainWindow()) {
            receiver->removeEventFilter(this);
            restore(m_forms.mainWindow());
        }
        return false;
    }

private:
    std::unique_ptr<QSettings> settings() const
    {
        return m_file.isEmpty() ? std::make_unique<QSettings>() : std::make_unique<QSettings>(m_file, QSettings::IniFormat);
    }

    void restore(QWidget* frame) const
    {
        const QByteArray saved = settings()->value(geometryKey).toByteArray();
        if (saved.isEmpty())
            return;
        const QRect before = frame->geometry();
        const Qt::WindowStates state = frame->windowState();
        // restoreGeometry refuses what it cannot read and moves a window whose screen is gone;
        // what is left must show on a screen, or the course starts as usual.
        const QScreen* screen = frame->restoreGeometry(saved) ? screenShowing(frame->geometry()) : nullptr;
        if (!screen || frame->geometry().isEmpty()) {
            frame->setWindowState(state);
            frame->setGeometry(before);
        } else if (!frame->isMaximized()) {
            // The window's own frame, where the platform knows it already, goes on the screen too.
            const QMargins margins = frame->windowHandle() ? frame->windowHandle()->frameMargins() : QMargins();
            fitOnScreen(frame, screen->availableGeometry().marginsRemoved(margins));
        }
    }

    // The screen that shows most of the window: the one under its centre, else under a corner.
    static const QScreen* screenShowing(const QRect& g)
    {
        for (const QPoint p : {g.center(), g.topLeft(), g.topRight(), g.bottomLeft(), g.bottomRight()})
            if (const QScreen* s = QGuiApplication::screenAt(p))
                return s;
        return nullptr;
    }

    // A placement kept from a larger screen: moved onto this one, then shrunk to it. A window
    // whose smallest size is larger than the screen can only fill it.
    static void fitOnScreen(QWidget* frame, const QRect& available)
    {
        if (available.contains(frame->geometry()))
            return;
        const QSize smallest = frame->minimumSizeHint().expandedTo(frame->minimumSize());
        if (smallest.width() > available.width() || smallest.height() > available.height()) {
            frame->setWindowState(Qt::WindowMaximized);
            return;
        }
        QRect g = frame->geometry();
        g.setSize(g.size().boundedTo(available.size()).expandedTo(smallest));
        g.moveLeft(std::clamp(g.left(), available.left(), available.right() - g.width() + 1));
        g.moveTop(std::clamp(g.top(), available.top(), available.bottom() - g.height() + 1));
        frame->setGeometry(g);
    }

    void save(const QWidget* frame) const
    {
        saveSetting(*settings(), geometryKey, frame->saveGeometry());
    }

    Forms& m_forms;
    QString m_file;
};

} // namespace

void rememberMainWindowPlacement(Forms& forms, const QString& settingsFile)
{
    new PlacementKeeper(forms, settingsFile);
}

} // namespace sc
