// What the web edition's runtime does for each handler the course's windows bind by name. The
// runtime (web/runtime/30-handlers.js) implements each behaviour named here once; a window with a
// handler that is not in this table cannot be exported, as the browser would not do what the
// desktop does.
#pragma once

#include "model/page_description.h"

#include <QJsonObject>
#include <QString>

namespace sc {

// The window's handlers as behaviour names: {"Option1_Click": "signalSelection", ...}, the page
// lifecycle and the menu's page items included. False (and why in *error) for a handler the web
// runtime does not know.
bool webBehaviours(const WindowDescription& window, QJsonObject* behaviours, QString* error);

} // namespace sc
