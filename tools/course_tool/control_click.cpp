/*
 * Turns a control named as the dump writes it into the widget of a loaded window, then clicks it.
 * Buttons use their own click; any other control gets its window's name_Click event with the
 * parsed index. Queued events are settled before the click returns.
 */
#include "tools/course_tool/control_click.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QWidget>

namespace sc {

bool parseControlName(const QString& text, std::string* name, int* index)
{
    // The name is any run without parentheses, optionally followed by a decimal index in
    // parentheses: "Option1(3)" matches, while "Option1()" and "Option1(x)" fail.
    static const QRegularExpression re(QStringLiteral(R"(^([^()]+)(?:\((\d+)\))?$)"));
    const auto m = re.match(text);
    if (!m.hasMatch())
        return false;
    *name = m.captured(1).toStdString();
    *index = m.captured(2).isEmpty() ? -1 : m.captured(2).toInt();
    return true;
}

QWidget* findControl(const Forms& forms, const std::string& window, const QString& control, QString* error)
{
    std::string name;
    int index = -1;
    LiveWindow* live = forms.window(window);
    // An unloaded window and an unparsable name end in the same error message.
    QWidget* w = live && parseControlName(control, &name, &index) ? live->control(name, index) : nullptr;
    if (!w)
        *error = QStringLiteral("%1 has no control %2").arg(QString::fromStdString(window), control);
    return w;
}

bool clickControl(Forms& forms, const std::string& window, const QString& control, QString* error)
{
    QWidget* w = findControl(forms, window, control, error);
    if (!w)
        return false;
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        b->click();
    } else {
        std::string name;
        int index = -1;
        // The name was already parsed by findControl, so this call cannot fail here.
        parseControlName(control, &name, &index);
        forms.deliver(window, name + "_Click", index);
    }
    settle();
    return true;
}

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

} // namespace sc
