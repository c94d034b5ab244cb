/*
 * Builds a plain Qt main window and stock widgets from descriptions of the course, with no class
 * of the course in between. BareHost puts an MDI area, with the description's background colour,
 * in the centre and fills the menu bar from the menu tree, submenus included. buildStock turns a
 * StockWidget tree into widgets: it chooses the widget by class name, then sets name, geometry,
 * font and colours, and builds the children inside it.
 */
#include "bare_host.h"

#include "model/appearance.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace bench {

BareHost::BareHost(const sc::WindowDescription& mainWindow) : m_area(new QMdiArea(this))
{
    setWindowTitle(QString::fromStdString(mainWindow.caption));
    // Activation follows the order windows were last active in, not the order they were created
    // in.
    m_area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
    // The effective back colour is resolved against the area's own palette, so a colour given as a
    // palette role takes that palette's value.
    m_area->setBackground(sc::resolveColour(mainWindow.effectiveBackColor(), m_area->palette()));
    setCentralWidget(m_area);
    // add is a std::function so the lambda can call itself for submenus. It captures by reference
    // and is used only inside this constructor.
    std::function<void(QWidget*, const std::vector<sc::MenuItem>&)> add = [&](QWidget* into, const auto& items) {
        for (const auto& item : items) {
            const QString text = QString::fromStdString(item.caption);
            QAction* action = nullptr;
            // A submenu becomes a QMenu holding its children, and its own menuAction is what goes
            // into the parent.
            if (item.submenu) {
                auto* menu = new QMenu(text, into);
                add(menu, item.children);
                action = menu->menuAction();
            } else {
                action = new QAction(text, into);
            }
            // Disabled items are still added, greyed out.
            action->setEnabled(item.enabled);
            into->addAction(action);
        }
    };
    add(menuBar(), mainWindow.menu);
}

namespace {

void applyLook(QWidget* widget, const sc::StockWidget& w)
{
    if (w.font)
        widget->setFont(*w.font);
    if (w.background || w.foreground) {
        QPalette p = widget->palette();
        // A background sets both Window and Button and turns on auto-fill, so plain widgets and
        // buttons are filled with it.
        if (w.background) {
            p.setColor(QPalette::Window, *w.background);
            p.setColor(QPalette::Button, *w.background);
            widget->setAutoFillBackground(true);
        }
        if (w.foreground) {
            p.setColor(QPalette::WindowText, *w.foreground);
            p.setColor(QPalette::ButtonText, *w.foreground);
        }
        widget->setPalette(p);
    }
}

QWidget* create(const sc::StockWidget& w, QWidget* parent)
{
    // Labels with no picture show plain text at the top left with no margin. Labels with one show
    // the pixmap, stretched only when scaled is set.
    if (w.className == QLatin1String("QLabel")) {
        auto* label = new QLabel(parent);
        if (w.picture.isEmpty()) {
            label->setTextFormat(Qt::PlainText);
            label->setText(w.text);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setMargin(0);
            label->setWordWrap(w.wordWrap);
        } else {
            label->setPixmap(QPixmap(w.picture));
            label->setScaledContents(w.scaled);
        }
        return label;
    }
    if (w.className == QLatin1String("QPushButton")) {
        auto* button = new QPushButton(parent);
        button->setIcon(QIcon(QPixmap(w.picture)));
        button->setIconSize(w.iconSize);
        return button;
    }
    if (w.className == QLatin1String("QCheckBox"))
        return new QCheckBox(w.text, parent);
    if (w.className == QLatin1String("QRadioButton"))
        return new QRadioButton(w.text, parent);
    if (w.className == QLatin1String("QGroupBox"))
        return new QGroupBox(w.text, parent);
    if (w.className == QLatin1String("QFrame"))
        return new QFrame(parent);
    // Any other class name becomes a plain QWidget titled with the text.
    auto* window = new QWidget(parent);
    window->setWindowTitle(w.text);
    return window;
}

} // namespace

QWidget* buildStock(const sc::StockWidget& w, QWidget* parent)
{
    // Children are built only after the parent's geometry and look are set, each one inside it.
    QWidget* widget = create(w, parent);
    widget->setObjectName(w.name);
    widget->setGeometry(w.geometry);
    applyLook(widget, w);
    for (const auto& child : w.children)
        buildStock(child, widget);
    // Hidden only when the description says so, after its children are built.
    if (!w.visible)
        widget->hide();
    return widget;
}

} // namespace bench
