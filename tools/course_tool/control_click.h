// A control named as the dump writes it ("Option1(3)", "Command1"), and a click on it as the
// learner makes it: what render --click and the state scenarios share.
#pragma once

#include "model/forms.h"

#include <QString>

#include <string>

class QWidget;

namespace sc {

// "Option1(3)" -> ("Option1", 3), "Command1" -> ("Command1", -1); false when it is no such name.
bool parseControlName(const QString& text, std::string* name, int* index);

// The control's widget in the loaded window, or nullptr (and why in *error).
QWidget* findControl(const Forms& forms, const std::string& window, const QString& control, QString* error);

// Buttons through Qt's own click, other controls by their event; events are handled before it returns.
bool clickControl(Forms& forms, const std::string& window, const QString& control, QString* error);

// Lets the toolkit handle what a step queued (repaints, deferred deletes, zero timers).
void settle();

} // namespace sc
