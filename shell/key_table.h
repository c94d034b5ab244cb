// Every key of the course in one table: where it acts, what it does, its help text in Chinese
// and English. The help window lists it, `servo-course-tool keys` prints it for the web edition,
// a test holds the README's key table to it, and the shell binds its actions from it.
#pragma once

#include <QByteArray>
#include <QKeySequence>
#include <QList>
#include <QString>

#include <optional>
#include <string_view>
#include <vector>

class QAction;
class QObject;
class QWidget;

namespace sc {

// Where a key acts: the title screen, the main window (with or without a page), a page, any window.
enum class KeyPlace { Title, Main, Page, Any };

// Who carries a key: a QAction the shell binds from this table; one of the application-wide
// filters (the title screen, the wheel); or the toolkit and the widgets themselves (Tab, the
// arrows, the menu bar's Alt, a page's scroll keys, Escape in a dialog).
enum class KeyCarrier { Action, Filter, Widget };

struct CourseKey {
    const char* key; // as QKeySequence writes it, or a pointer gesture ("Ctrl+Wheel")
    std::optional<QKeySequence::StandardKey> standard; // Qt's standard key that holds it here
    KeyPlace where;
    KeyCarrier carrier;
    const char* action; // short id; the keys of one action share it and its help text
    const char* zh;
    const char* en;
};

const std::vector<CourseKey>& courseKeys();

// "title", "main", "page", "any"; and the standard key's name ("Close"), or an empty string.
const char* placeName(KeyPlace where);
QString standardKeyName(const std::optional<QKeySequence::StandardKey>& standard);

// The table as JSON: [{"key", "standard", "where", "action", "zh", "en"}, ...].
QByteArray courseKeysJson();

// The keys of one action, the table's order, joined for a reader ("Ctrl+F4、Ctrl+W").
QString keysOf(std::string_view action, const QString& separator);

// A QAction for `action`, with every key the table gives it, on `window` (its shortcut context
// `context`), owned by `owner`. Throws std::invalid_argument for an action the table lacks.
QAction* keyAction(std::string_view action, QWidget* window, QObject* owner, Qt::ShortcutContext context = Qt::WindowShortcut);

} // namespace sc
