#include "shell/window_placement.h"

#include "model/forms.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QScreen>
#include <QSettings>

#include <memory>

namespace sc {

namespace {

const QString geometryKey = QStringLiteral("MainWindow/geometry");

class PlacementKeeper : public QObject {
public:
    PlacementKeeper(Forms& forms, const QString& file) : QObject(&forms), m_forms(forms), m_file(file)
    {
        qApp->installEventFilter(this);
        forms.bind("MDIForm1", "Form_Unload", [this](Event& e) { save(e.window.frame()); });
    }

protected:
    // Restored as the main window first shows, before it reaches the screen, so that it does not
    // appear maximized and then jump.
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        if (e->type() == QEvent::Show && receiver == m_forms.mainWindow()) {
            qApp->removeEventFilter(this);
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
        // what is left must start on a screen and fit on it, or the course starts as usual.
        const QScreen* screen = frame->restoreGeometry(saved) ? QGuiApplication::screenAt(frame->geometry().topLeft()) : nullptr;
        if (!screen || frame->geometry().isEmpty()) {
            frame->setWindowState(state);
            frame->setGeometry(before);
        } else if (!frame->isMaximized() && !screen->availableGeometry().contains(frame->geometry())) {
            frame->setGeometry(frame->geometry().intersected(screen->availableGeometry()));
        }
    }

    void save(const QWidget* frame) const
    {
        auto s = settings();
        s->setValue(geometryKey, frame->saveGeometry());
        s->sync(); // a settings file that cannot be written changes nothing for the course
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
