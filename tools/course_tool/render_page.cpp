#include "tools/course_tool/render_page.h"

#include "control_click.h"
#include "file_output.h"

#include "model/control_kinds.h"
#include "shell/app_icon.h"
#include "shell/course.h"
#include "pages/page_lifecycle.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QRegularExpression>
#include <QWidget>

#include <bit>

namespace sc {
namespace {

// The window as it fills a screen of that size (offscreen, maximizing knows no screen size).
// A window that cannot take the size (smaller than its menu bar allows) is an error, not a
// picture of another size.
bool fitToScreen(QWidget* top, const QString& name, QSize size, QString* error)
{
    top->setWindowState(Qt::WindowNoState);
    top->setGeometry(QRect(QPoint(0, 0), size));
    settle();
    if (top->size() == size)
        return true;
    *error = QStringLiteral("%1 cannot be shown at %2x%3: it takes %4x%5 at the least")
                 .arg(name).arg(size.width()).arg(size.height())
                 .arg(top->minimumSizeHint().expandedTo(top->minimumSize()).width())
                 .arg(top->minimumSizeHint().expandedTo(top->minimumSize()).height());
    return false;
}

// The corner of a maximized page shows the window icon, as in the course.
void useCourseIcon()
{
    static const bool set = [] {
        QApplication::setWindowIcon(courseIcon());
        return true;
    }();
    Q_UNUSED(set);
}

// The screen's pixels: the window is laid out in pixels of size / scale and painted at the
// scale, as on a high-density screen.
QImage screenShot(QWidget* top, QSize size, qreal scale)
{
    QImage shot(size, QImage::Format_RGB32);
    shot.setDevicePixelRatio(scale);
    shot.fill(Qt::black);
    top->render(&shot);
    shot.setDevicePixelRatio(1.0);
    return shot;
}

} // namespace

bool isRenderSize(QSize size)
{
    return size.width() >= 1 && size.height() >= 1 && size.width() <= largestRenderSide && size.height() <= largestRenderSide;
}

bool parseZoom(const QString& text, PageZoom* zoom)
{
    if (text == QLatin1String("fit")) {
        *zoom = PageZoom::fitted();
        return true;
    }
    bool ok = false;
    const int percent = text.toInt(&ok);
    if (!ok || percent < smallestRenderZoom || percent > largestRenderZoom)
        return false;
    *zoom = PageZoom::fixed(percent / 100.0);
    return true;
}

QImage renderPage(const RenderRequest& request, QString* error)
{
    if (!isRenderSize(request.size)) {
        *error = QStringLiteral("the size %1x%2 is outside 1x1 to %3x%3")
                     .arg(request.size.width()).arg(request.size.height()).arg(largestRenderSide);
        return {};
    }
    useCourseIcon();
    Forms forms(courseWindows());
    bindCourse(forms);
    forms.setPageZoom(request.zoom);
    const QSize logical = (QSizeF(request.size) / request.scale).toSize();
    // A side of a pixel or two at a scale above 1 leaves the window no pixel to be laid out in.
    if (logical.isEmpty()) {
        *error = QStringLiteral("the size %1x%2 is less than one pixel at scale %3")
                     .arg(request.size.width()).arg(request.size.height()).arg(request.scale);
        return {};
    }
    const std::string page = request.page.toStdString();
    const WindowDescription* d = forms.description(page);
    if (!d) {
        *error = QStringLiteral("no window named %1").arg(request.page);
        return {};
    }
    QWidget* top = nullptr;
    if (d->mdiChild) {
        forms.show("MDIForm1");
        top = forms.mainWindow();
        if (!fitToScreen(top, QStringLiteral("MDIForm1"), logical, error))
            return {};
        settle();
        openPage(forms, page);
    } else {
        top = forms.show(page)->frame();
        if (!fitToScreen(top, request.page, logical, error))
            return {};
    }
    settle();
    for (const auto& click : request.clicks)
        if (!clickControl(forms, page, click, error))
            return {};
    settle();
    // A first paint asks for the pictures that are shown larger than stored; they are drawn in
    // the background, then painted in.
    screenShot(top, request.size, request.scale);
    if (SharpPictures* sharp = forms.sharpPictures()) {
        sharp->waitForDrawing();
        settle();
    }
    return screenShot(top, request.size, request.scale);
}

QList<RenderRequest> representativeStates(QSize size)
{
    QList<RenderRequest> states;
    for (const auto& w : courseWindows()) {
        const QString name = QString::fromStdString(w.name);
        states.append({name, size, {}, {}, 1.0});
        QStringList boxes;
        // What a control can be set to, as a screen reader is told: each option of a group is
        // a state of its own, boxes are combined.
        forEachControl(w.controls, [&](const Control& c, const Control*) {
            const QString control = QString::fromStdString(c.fullName().text());
            const QAccessible::Role role = controlKind(c.kind).role;
            if (role == QAccessible::RadioButton)
                states.append({name, size, {control}, {}, 1.0});
            if (role == QAccessible::CheckBox)
                boxes << control;
        });
        // Every combination of the boxes, singles first (they are independent of each other).
        const int combinations = boxes.size() <= 4 ? 1 << boxes.size() : 0;
        for (int count = 1; count <= boxes.size(); ++count)
            for (int mask = 1; mask < combinations; ++mask) {
                if (std::popcount(unsigned(mask)) != count)
                    continue;
                QStringList chosen;
                for (int i = 0; i < boxes.size(); ++i)
                    if (mask & (1 << i))
                        chosen << boxes[i];
                states.append({name, size, chosen, {}, 1.0});
            }
    }
    return states;
}

QString stateFileName(const RenderRequest& state)
{
    QString file = state.page;
    for (const auto& click : state.clicks)
        file += QLatin1Char('+') + click;
    file.replace(QRegularExpression(QStringLiteral("[()]")), QStringLiteral("_"));
    return file + QStringLiteral(".png");
}

bool renderAll(const QString& dir, const RenderRequest& look, QString* error)
{
    QString html = QStringLiteral("<!doctype html><meta charset=utf-8><title>servo course</title>"
                                  "<style>body{font-family:sans-serif;background:#333;color:#eee}"
                                  "figure{display:inline-block;margin:8px}img{width:400px;border:1px solid #888}</style>\n");
    for (RenderRequest state : representativeStates(look.size)) {
        state.zoom = look.zoom;
        state.scale = look.scale;
        const QString file = stateFileName(state);
        const QImage image = renderPage(state, error);
        if (image.isNull() || !writeFile(QDir(dir).filePath(file), encodePng(image), error))
            return false;
        html += QStringLiteral("<figure><a href=\"%1\"><img src=\"%1\"></a><figcaption>%2</figcaption></figure>\n")
                    .arg(file.toHtmlEscaped(), (state.page + QLatin1Char(' ') + state.clicks.join(QLatin1Char(' '))).toHtmlEscaped());
    }
    return writeFile(QDir(dir).filePath(QStringLiteral("index.html")), html.toUtf8(), error);
}

} // namespace sc
