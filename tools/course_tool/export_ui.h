// `export-ui`: a window as a Qt Designer .ui file of stock Qt widgets, with its pictures beside it,
// so authors can open any page in Designer and QUiLoader can load it.
#pragma once

#include "tools/course_tool/stock_page.h"

#include <QByteArray>
#include <QString>

namespace sc {

// The .ui document; pictures are referred to by `pictureDir`/<resource path without ":/">.
QByteArray uiDocument(const StockWidget& window);

// Writes DIR/<window>.ui and DIR/assets/... for one window (a page or show1), or for every one.
bool exportUi(const QString& window, const QString& dir, QString* error);
bool exportAllUi(const QString& dir, QString* error);

} // namespace sc
