// The course's observable state after a scenario (enter, ticks, menu choices, clicks, keys,
// closes), run against the real course offscreen: what the web edition is compared with.
#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace sc {

// A scenario file: a JSON list of steps, each an object with one of the keys
//   {"enter": true}, {"tick": n}, {"menu": "PR02"}, {"click": "Option1(3)"},
//   {"key": "Shift+Tab"}, {"close": true}.
// Returns nullopt (and why in *error) when the file cannot be read or is not such a list.
std::optional<QJsonArray> readScenario(const QString& path, QString* error);

// Starts the course (the title screen, its timer stopped), runs the steps and returns
//   {"screen": "title"|"main"|"ended", "titlePicture": n (title screen only),
//    "menu": {item: enabled} (main window only), "open": [pages, front first], "front": page|null,
//    "windows": {window: {control: {"visible", "enabled", "focused"[, "checked"]}}}}
// A step the course cannot take (a control the front window lacks, a menu item without a main
// window, an unknown key) is an error naming the step.
std::optional<QJsonObject> scenarioState(const QJsonArray& steps, QString* error);

} // namespace sc
