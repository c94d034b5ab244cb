#include "model/control_kinds.h"

#include <QWidget>

#include <stdexcept>

namespace sc {

namespace {
constexpr const char* kindProperty = "sc.controlKind";

// A control that could not be built, already named: a container passes its child's on as it is.
struct ControlBuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
} // namespace

void applyCommonProperties(const WindowMetrics& metrics, const Control& c, QWidget* w)
{
    const ControlKindRow& row = controlKind(c.kind);
    if (!w->property(kindProperty).isValid()) {
        w->setProperty(kindProperty, QByteArray(c.kind.name.data(), qsizetype(c.kind.name.size())));
        // The toolkit describes a widget as soon as it is made (an accessible name set while
        // constructing); that generic description goes, so the next question gets the kind's own.
        if (QAccessibleInterface* early = QAccessible::queryAccessibleInterface(w))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(early));
    }
    w->setObjectName(QString::fromStdString(c.fullName().text()));
    placeControl(metrics, c, w);
    // The widgets paint with their palette's Window (BackColor) and WindowText (ForeColor).
    if (row.has(property::backColor) || row.has(property::foreColor)) {
        QPalette palette = w->palette();
        const QColor back = resolveColour(effectiveBackColor(c), palette);
        const QColor fore = resolveColour(effectiveForeColor(c), palette);
        if (row.has(property::backColor))
            palette.setColor(QPalette::Window, back);
        if (row.has(property::foreColor))
            palette.setColor(QPalette::WindowText, fore);
        w->setPalette(palette);
    }
    if (!c.altText.empty()) {
        w->setAccessibleName(QString::fromStdString(c.altText));
        w->setToolTip(QString::fromStdString(c.altText)); // the picture alone does not say it
    }
    if (!row.has(property::visible) || !c.visible)
        w->hide();
}

void placeControl(const WindowMetrics& metrics, const Control& c, QWidget* w)
{
    const ControlKindRow& row = controlKind(c.kind);
    // The font before the size: a caption is laid out when its widget gets its size.
    if (row.has(property::font))
        w->setFont(metrics.font(c.font.value_or(Font{})));
    w->setGeometry(row.place ? row.place(metrics, c, w) : metrics.rect(c.left, c.top, c.width, c.height));
}

void buildControls(BuildContext& ctx, const std::vector<Control>& controls, QWidget* container)
{
    for (auto it = controls.rbegin(); it != controls.rend(); ++it) {
        const Control& c = *it;
        const ControlKindRow& row = controlKind(c.kind);
        QWidget* w = nullptr;
        try {
            w = row.build(ctx, c, container);
        } catch (const ControlBuildError&) {
            throw;
        } catch (const std::exception& e) {
            throw ControlBuildError(ctx.window.name + ": " + c.fullName().text() + ": " + e.what());
        }
        applyCommonProperties(ctx.metrics, c, w);
        w->setAttribute(Qt::WA_NoMousePropagation);
        if (!row.takesFocus || !c.tabIndex)
            w->setFocusPolicy(Qt::NoFocus);
        ctx.added(c, w, row.takesFocus);
    }
}

const ControlKindRow* controlKindOf(const QObject* widget)
{
    const QVariant kind = widget->property(kindProperty);
    if (!kind.isValid())
        return nullptr;
    const QByteArray name = kind.toByteArray();
    return &controlKind(ControlKind{std::string_view(name.constData(), size_t(name.size()))});
}

} // namespace sc
