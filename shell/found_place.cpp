#include "shell/found_place.h"

#include "model/control_kinds.h"
#include "model/forms.h"
#include "model/label_layout.h"
#include "shell/search_index.h"

#include <QAbstractButton>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>

#include <algorithm>

namespace sc {

namespace {

// A frame drawn over the place found, gone after a moment; clicks pass through it.
class FoundMark : public QWidget {
public:
    FoundMark(QWidget* container, QRect place) : QWidget(container)
    {
        setObjectName(QStringLiteral("foundMark"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(place.adjusted(-3, -3, 3, 3));
        show();
        raise();
        QTimer::singleShot(foundMarkMs, this, &QObject::deleteLater);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setPen(QPen(palette().color(QPalette::Highlight), 3));
        p.drawRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5));
    }
};

QWidget* controlOf(const LiveWindow& page, const std::string& text)
{
    const auto open = text.find('(');
    if (open == std::string::npos)
        return page.control(text);
    return page.control(std::string_view(text).substr(0, open), std::stoi(text.substr(open + 1)));
}

// The page's options and boxes in tab order, as a learner tabs through them.
std::vector<std::pair<QAbstractButton*, bool>> choicesOf(const LiveWindow& page)
{
    std::vector<std::pair<int, const Control*>> ordered;
    forEachControl(page.description().controls, [&](const Control& c, const Control*) {
        const QAccessible::Role role = controlKind(c.kind).role;
        if (role == QAccessible::RadioButton || role == QAccessible::CheckBox)
            ordered.emplace_back(c.tabIndex.value_or(0), &c);
    });
    std::ranges::stable_sort(ordered, {}, &std::pair<int, const Control*>::first);
    std::vector<std::pair<QAbstractButton*, bool>> choices;
    for (const auto& [tab, c] : ordered)
        if (auto* b = qobject_cast<QAbstractButton*>(page.control(c->name, c->index)))
            choices.emplace_back(b, controlKind(c->kind).role == QAccessible::RadioButton);
    return choices;
}

// Tries the page's own choices until the place shows: each option of a group in turn, each box
// ticked (and unticked again when it does not show the place). What nothing shows leaves the
// page as it was.
void revealByChoices(const LiveWindow& page, QWidget* place)
{
    const auto shown = [&] { return place->isVisibleTo(page.client()); };
    const auto choices = choicesOf(page);
    QAbstractButton* chosenBefore = nullptr;
    for (const auto& [button, option] : choices)
        if (option && button->isChecked())
            chosenBefore = button;
    for (const auto& [button, option] : choices) {
        if (button->isChecked())
            continue;
        button->click();
        if (shown())
            return;
        if (!option)
            button->click();
    }
    if (chosenBefore && !chosenBefore->isChecked())
        chosenBefore->click();
}

// The lines found, in the control's own coordinates: a label's lines at its line grid, anything
// else whole.
QRect foundRect(QWidget* place, const SearchResult& result)
{
    if (result.entry->place != FoundIn::Caption || controlKindOf(place)->role != QAccessible::StaticText)
        return place->rect();
    const qreal step = lineGrid(place->font()).step;
    const int top = int(std::floor(step * result.firstLine));
    const int bottom = int(std::ceil(step * (result.lastLine + 1)));
    return QRect(0, top, place->width(), bottom - top).intersected(place->rect());
}

void scrollAndMark(QWidget* place, QRect found)
{
    for (QWidget* w = place->parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(w); area && area->widget()) {
            const QPoint centre = place->mapTo(area->widget(), found.center());
            area->ensureVisible(centre.x(), centre.y(), found.width() / 2 + 8, found.height() / 2 + 8);
            break;
        }
    new FoundMark(place->parentWidget(), found.translated(place->pos()));
}

} // namespace

void showFoundPlace(Forms& forms, const SearchResult& result)
{
    const SearchEntry& entry = *result.entry;
    LiveWindow* page = forms.window(entry.window);
    if (!page) {
        if (const WindowDescription* d = forms.description(entry.window))
            forms.deliver("MDIForm1", d->menuItem + "_Click");
        page = forms.window(entry.window);
    } else if (auto* sub = qobject_cast<QMdiSubWindow*>(page->frame()); sub && sub->mdiArea()) {
        sub->mdiArea()->setActiveSubWindow(sub);
    }
    if (!page || entry.place == FoundIn::Title || entry.place == FoundIn::Menu)
        return;
    QWidget* place = controlOf(*page, entry.control);
    if (!place)
        return;
    if (!place->isVisibleTo(page->client()))
        revealByChoices(*page, place);
    // A page just opened is laid out once its show has been handled.
    QTimer::singleShot(0, place, [place, found = foundRect(place, result)] { scrollAndMark(place, found); });
}

} // namespace sc
