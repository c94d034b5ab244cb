// A control as a stock Qt widget (QLabel, QFrame, QPushButton, ...): what `export-ui` writes as a
// .ui file for Qt Designer and QUiLoader, and what the benchmarks' floor builds in code. Each
// kind's row names its class and fills in what is its own.
#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

namespace sc {

struct StockWidget {
    QString className;  // a stock Qt widget class
    QString name;       // objectName: Name(Index) of the control, the form name for the window
    QRect geometry;     // pixels, relative to the parent
    QString text;       // QLabel text, QGroupBox title, check box or option caption, window title
    std::optional<QFont> font;
    std::optional<QColor> background; // filled: palette Window and Button
    std::optional<QColor> foreground; // palette WindowText and ButtonText
    QString picture;    // resource path: QLabel pixmap or QPushButton icon
    QSize iconSize;     // QPushButton: the picture's own size
    bool scaled = false; // QLabel: stretch the pixmap to the rectangle
    bool wordWrap = false;
    bool visible = true;
    std::vector<StockWidget> children; // creation order: the last one lies in front
};

} // namespace sc
