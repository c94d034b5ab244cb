#include "window_builder.h"

#include "appearance.h"
#include "control_widgets.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QImageReader>
#include <QMainWindow>
#include <QMdiArea>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>

namespace sc {
namespace {

QImage decodePicture(const std::string& resource)
{
    if (resource.empty())
        return {};
    QImageReader reader(QString::fromStdString(resource));
    return reader.read(); // an absent picture shows nothing
}

// The window's own surface: its BackColor, and Form_Click / Form_DblClick where no control covers it.
class ClientArea : public QWidget {
public:
    ClientArea(Forms& forms, const WindowDescription& d, QWidget* parent)
        : QWidget(parent), m_forms(forms), m_name(d.name), m_back(d.effectiveBackColor())
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), resolveColour(m_back, palette()));
    }
    void mouseReleaseEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton && rect().contains(e->position().toPoint()))
            m_forms.raise(m_name, "Form_Click");
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override
    {
        if (e->button() == Qt::LeftButton)
            m_forms.raise(m_name, "Form_DblClick");
    }
    void closeEvent(QCloseEvent* e) override // top-level forms: the close box means Unload
    {
        e->ignore();
        m_forms.unload(m_name);
    }

private:
    Forms& m_forms;
    std::string m_name;
    Colour m_back;
};

class PageFrame : public QMdiSubWindow {
public:
    PageFrame(Forms& forms, std::string name) : m_forms(forms), m_name(std::move(name)) {}

protected:
    void closeEvent(QCloseEvent* e) override // close box, window menu, Ctrl+F4: all mean Unload
    {
        e->ignore();
        m_forms.unload(m_name);
    }

private:
    Forms& m_forms;
    std::string m_name;
};

class MainFrame : public QMainWindow {
public:
    MainFrame(Forms& forms, std::string name) : m_forms(forms), m_name(std::move(name)) {}

protected:
    void closeEvent(QCloseEvent* e) override
    {
        e->ignore();
        m_forms.unload(m_name);
    }

private:
    Forms& m_forms;
    std::string m_name;
};

struct BuildContext {
    Forms& forms;
    LiveWindowImpl& window;
    int dpi;
    EventSink sink;
};

QRect placeOf(const Control& c, int dpi)
{
    return twipsRect(c.left, c.top, c.width, c.height, dpi);
}

using ControlBuilder = QWidget* (*)(BuildContext&, const Control&, QWidget* parent);
void buildChildren(BuildContext& ctx, const std::vector<Control>& controls, QWidget* container);

QWidget* buildLabel(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new LabelWidget(c, parent);
    w->setGeometry(placeOf(c, ctx.dpi));
    return w;
}

QWidget* buildImage(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new ImageWidget(c, decodePicture(c.picture), ctx.sink, parent);
    if (!ctx.window.description().caption.empty()) // a page's picture is named after the page
        w->setAccessibleName(QString::fromStdString(ctx.window.description().caption));
    QRect r = placeOf(c, ctx.dpi);
    if (!c.stretch && !w->picture().isNull())
        r.setSize(w->picture().size());
    w->setGeometry(r);
    return w;
}

QWidget* buildLine(BuildContext& ctx, const Control& c, QWidget* parent)
{
    return new LineWidget(c, parent, ctx.dpi);
}

QWidget* buildCommandButton(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new GraphicalButtonWidget(c, decodePicture(c.picture), parent);
    w->setGeometry(placeOf(c, ctx.dpi));
    QObject::connect(w, &QAbstractButton::clicked, w, [sink = ctx.sink, &c] { sink(c, "Click"); });
    return w;
}

QWidget* buildToggle(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new ToggleWidget(c, parent);
    w->setGeometry(placeOf(c, ctx.dpi));
    // A check box raises Click on every change of Value; an option when it becomes selected.
    QObject::connect(w, &QAbstractButton::toggled, w, [sink = ctx.sink, &c](bool on) {
        if (on || c.kind == ControlKind::CheckBox)
            sink(c, "Click");
    });
    return w;
}

QWidget* buildFrame(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new FrameWidget(c, parent);
    w->setGeometry(placeOf(c, ctx.dpi));
    buildChildren(ctx, c.children, w);
    return w;
}

QWidget* buildPictureBox(BuildContext& ctx, const Control& c, QWidget* parent)
{
    auto* w = new PictureBoxWidget(c, parent);
    w->setGeometry(placeOf(c, ctx.dpi));
    buildChildren(ctx, c.children, w);
    return w;
}

QWidget* buildTimer(BuildContext&, const Control&, QWidget*)
{
    return nullptr; // never drawn; its ticker is started once the window is built
}

// The one table of control kinds.
const std::map<ControlKind, ControlBuilder> builders = {
    {ControlKind::Label, buildLabel},
    {ControlKind::Image, buildImage},
    {ControlKind::Line, buildLine},
    {ControlKind::CommandButton, buildCommandButton},
    {ControlKind::CheckBox, buildToggle},
    {ControlKind::OptionButton, buildToggle},
    {ControlKind::Frame, buildFrame},
    {ControlKind::PictureBox, buildPictureBox},
    {ControlKind::Timer, buildTimer},
};

bool takesFocus(ControlKind k)
{
    return k == ControlKind::CommandButton || k == ControlKind::CheckBox || k == ControlKind::OptionButton
        || k == ControlKind::PictureBox;
}

// Created last-to-first, so that each new sibling lands on top and the first listed is in front.
void buildChildren(BuildContext& ctx, const std::vector<Control>& controls, QWidget* container)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = *it;
        QWidget* w = builders.at(c.kind)(ctx, c, container);
        if (!w)
            continue;
        w->setObjectName(QString::fromStdString(c.fullName().text()));
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (!c.visible)
            w->hide();
        ctx.window.addControl(c, w, takesFocus(c.kind));
    }
}

} // namespace

std::unique_ptr<LiveWindowImpl> WindowBuilder::build(Forms& forms, const WindowDescription& d)
{
    auto live = std::make_unique<LiveWindowImpl>(d);
    const QString caption = QString::fromStdString(d.caption);
    QWidget* container = nullptr;
    const int dpi = QGuiApplication::primaryScreen() ? int(QGuiApplication::primaryScreen()->logicalDotsPerInchX()) : 96;
    const QSize clientSize(twipsToPx(d.clientWidth, dpi), twipsToPx(d.clientHeight, dpi));

    if (d.kind == WindowKind::MDIForm) {
        auto* main = new MainFrame(forms, d.name);
        main->setWindowTitle(caption);
        auto* area = new QMdiArea(main);
        area->setObjectName(QStringLiteral("MDIClient"));
        area->setActivationOrder(QMdiArea::ActivationHistoryOrder);
        area->setBackground(resolveColour(d.effectiveBackColor(), area->palette()));
        main->setCentralWidget(area);
        main->resize(clientSize);
        std::function<void(QWidget*, const std::vector<MenuItem>&)> addItems = [&](QWidget* into, const std::vector<MenuItem>& items) {
            for (const auto& item : items) {
                const QString text = QString::fromStdString(item.caption);
                QAction* action = nullptr;
                if (item.submenu) {
                    auto* menu = new QMenu(text, into);
                    addItems(menu, item.children);
                    action = menu->menuAction();
                } else {
                    action = new QAction(text, into);
                    QObject::connect(action, &QAction::triggered, main,
                                     [&forms, window = d.name, handler = item.name + "_Click"] { forms.raise(window, handler); });
                }
                action->setObjectName(QString::fromStdString(item.name));
                action->setEnabled(item.enabled);
                into->addAction(action);
                live->m_menu[item.name] = action;
            }
        };
        addItems(main->menuBar(), d.menu);
        live->m_frame = main;
        live->m_client = area;
    } else if (d.mdiChild) {
        QMainWindow* main = forms.mainWindow();
        auto* area = forms.mdiArea();
        Q_ASSERT(main && area);
        auto* sub = new PageFrame(forms, d.name);
        auto* client = new ClientArea(forms, d, sub);
        sub->setWidget(client);
        sub->setWindowTitle(caption);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        area->addSubWindow(sub);
        sub->resize(clientSize + (sub->size() - client->size()));
        client->resize(clientSize);
        sub->hide();
        live->m_frame = sub;
        live->m_client = container = client;
    } else {
        auto* client = new ClientArea(forms, d, nullptr);
        if (d.caption.empty() && !d.controlBox)
            client->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        client->setWindowTitle(caption);
        client->resize(clientSize);
        live->m_frame = live->m_client = container = client;
    }
    live->m_frame->setObjectName(QString::fromStdString(d.name));

    if (container) {
        BuildContext ctx{forms, *live, dpi, [&forms, name = d.name](const Control& c, const char* event) {
                             forms.raise(name, c.name + "_" + event, c.index);
                         }};
        buildChildren(ctx, d.controls, container);
        std::stable_sort(live->m_tabOrder.begin(), live->m_tabOrder.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
        for (size_t i = 1; i < live->m_tabOrder.size(); ++i)
            QWidget::setTabOrder(live->m_tabOrder[i - 1].second, live->m_tabOrder[i].second);
    }
    forEachControl(d.controls, [&](const Control& c, const Control*) {
        if (c.kind == ControlKind::Timer && c.enabled && c.interval > 0)
            live->m_tickers.push_back(forms.makeTicker(c.interval, [&forms, name = d.name, handler = c.name + "_Timer", index = c.index] {
                forms.raise(name, handler, index);
            }));
    });
    return live;
}

void LiveWindowImpl::addControl(const Control& c, QWidget* w, bool focusable)
{
    m_controls[{c.name, c.index}] = w;
    if (focusable && c.tabIndex)
        m_tabOrder.emplace_back(*c.tabIndex, w);
    else
        w->setFocusPolicy(Qt::NoFocus);
}

LiveWindowImpl::~LiveWindowImpl()
{
    m_tickers.clear();
    delete m_frame.data();
}

QWidget* LiveWindowImpl::control(std::string_view name, int index) const
{
    const auto it = m_controls.find({std::string(name), index});
    return it == m_controls.end() ? nullptr : it->second;
}

void LiveWindowImpl::setMenuEnabled(std::string_view item, bool enabled)
{
    if (auto it = m_menu.find(item); it != m_menu.end())
        it->second->setEnabled(enabled);
}

bool LiveWindowImpl::menuEnabled(std::string_view item) const
{
    const auto it = m_menu.find(item);
    return it != m_menu.end() && it->second->isEnabled();
}

void LiveWindowImpl::setWidth(int twips)
{
    if (m_frame)
        m_frame->resize(twipsToPx(twips, m_frame->logicalDpiX()), m_frame->height());
}

QList<QWidget*> LiveWindowImpl::focusChain() const
{
    QList<QWidget*> chain;
    for (const auto& [tab, w] : m_tabOrder)
        if (w->isVisibleTo(m_client))
            chain << w;
    return chain;
}

void LiveWindowImpl::takeDown()
{
    m_tickers.clear(); // no tick after Unload
    if (!m_frame)
        return;
    QWidget* frame = m_frame;
    m_frame = nullptr;
    m_client = nullptr;
    m_controls.clear();
    m_menu.clear();
    m_tabOrder.clear();
    frame->hide();
    frame->deleteLater();
}

} // namespace sc
