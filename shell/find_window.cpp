/*
 * Implements the main window's find dialog. installFindKey hooks the find key action of the MDI
 * main window when it loads. showFindWindow creates a single FindWindow as that window's child, or
 * brings the existing one back. Each change to the query runs SearchIndex::course().search and
 * rebuilds a flat three-column list of page caption, place and text. The match ranges are stored
 * in the text column for MarkedText to paint yellow. Return, or activating a row, hides the dialog
 * and hands that result to showFoundPlace.
 */
#include "shell/find_window.h"

#include "model/forms.h"
#include "shell/found_place.h"
#include "shell/key_table.h"
#include "shell/search_index.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace sc {

namespace {

// This is item data of the text column: a list of QPoint(start, length), written by find and read
// by paint.
constexpr int marksRole = Qt::UserRole;
// This object name is set on the dialog, and the main window's direct children are searched for it
// so the dialog can be reused.
const QString findWindowName = QStringLiteral("findWindow");

// The found text with its matches on a yellow ground, as a page marks them.
class MarkedText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The style draws the background and selection with the text removed; the text is then laid
    // out again so each marked range gets its own format.
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const QString text = opt.text;
        opt.text.clear();
        const QWidget* view = opt.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, view);

        QTextCharFormat marked;
        marked.setBackground(QColor(255, 224, 0));
        marked.setForeground(Qt::black);
        QList<QTextLayout::FormatRange> formats;
        // A four-character match starting at offset 3 is stored as (3, 4) and highlights
        // characters 3 to 6.
        for (const QVariant& m : index.data(marksRole).toList()) {
            const QPoint range = m.toPoint();
            formats.append({range.x(), range.y(), marked});
        }
        QTextLayout layout(text, opt.font);
        layout.setFormats(formats);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        // The line is given as many columns as the text has characters, so it never wraps; the
        // clip cuts off whatever does not fit.
        if (line.isValid())
            line.setNumColumns(int(text.size()));
        layout.endLayout();

        const QRect area = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, view).adjusted(3, 0, -3, 0);
        const bool selected = opt.state & QStyle::State_Selected;
        painter->save();
        painter->setClipRect(area);
        painter->setPen(opt.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        layout.draw(painter, QPointF(area.left(), area.top() + (area.height() - line.height()) / 2));
        painter->restore();
    }
};

QString placeText(const SearchResult& r)
{
    switch (r.entry->place) {
    case FoundIn::Title: return QStringLiteral("标题");
    case FoundIn::Menu: return QStringLiteral("菜单");
    case FoundIn::Picture: return QStringLiteral("图片");
    case FoundIn::Caption:
        break;
    }
    if (r.firstLine == r.lastLine)
        return QStringLiteral("第 %1 行").arg(r.firstLine + 1);
    return QStringLiteral("第 %1–%2 行").arg(r.firstLine + 1).arg(r.lastLine + 1);
}

// The private-use marks show as the blank the page shows; the places of the marks stay.
QString shownText(QString text)
{
    // Each character is replaced by exactly one, so the mark offsets still point at the same
    // places.
    for (QChar& c : text)
        if (c.category() == QChar::Other_PrivateUse)
            c = QLatin1Char(' ');
    return text;
}

class FindWindow : public QDialog {
public:
    FindWindow(Forms& forms, QWidget* main) : QDialog(main), m_forms(forms)
    {
        setObjectName(findWindowName);
        setWindowTitle(QStringLiteral("查找 Find — 泓曜伺服讲座"));
        auto* label = new QLabel(QStringLiteral("查找："), this);
        m_query = new QLineEdit(this);
        m_query->setObjectName(QStringLiteral("findQuery"));
        m_query->setPlaceholderText(QStringLiteral("参数号、信号名或文字，如 Pr45、CCWL、电子齿轮"));
        m_query->setAccessibleName(QStringLiteral("查找"));
        m_query->setClearButtonEnabled(true);
        label->setBuddy(m_query);
        m_count = new QLabel(this);
        m_count->setObjectName(QStringLiteral("findCount"));
        m_results = new QTreeWidget(this);
        m_results->setObjectName(QStringLiteral("findResults"));
        m_results->setAccessibleName(QStringLiteral("查找结果"));
        m_results->setColumnCount(3);
        m_results->setHeaderLabels({QStringLiteral("页面"), QStringLiteral("位置"), QStringLiteral("内容")});
        m_results->setRootIsDecorated(false);
        m_results->setUniformRowHeights(true);
        m_results->setAllColumnsShowFocus(true);
        m_results->setItemDelegateForColumn(2, new MarkedText(m_results));
        m_results->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
        m_results->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
        m_results->header()->setStretchLastSection(true);

        auto* field = new QHBoxLayout;
        field->addWidget(label);
        field->addWidget(m_query);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(field);
        layout->addWidget(m_count);
        layout->addWidget(m_results);
        resize(720, 420);

        // The list is rebuilt on every keystroke, not only on Return.
        connect(m_query, &QLineEdit::textChanged, this, &FindWindow::find);
        // Return opens the current row; with no current item the row is -1 and open does nothing.
        connect(m_query, &QLineEdit::returnPressed, this, [this] { open(m_results->currentIndex().row()); });
        connect(m_results, &QTreeWidget::activated, this, [this](const QModelIndex& i) { open(i.row()); });
        m_query->installEventFilter(this);
    }

    // Selecting the old query lets typing replace it at once.
    void bringBack()
    {
        show();
        raise();
        activateWindow();
        m_query->setFocus(Qt::ShortcutFocusReason);
        m_query->selectAll();
    }

protected:
    // Down from the field goes into the list, as in a browser's address bar.
    bool eventFilter(QObject* receiver, QEvent* e) override
    {
        // This applies only when there are results; with an empty list, Down stays with the field.
        if (receiver == m_query && e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Down
            && m_results->topLevelItemCount() > 0) {
            m_results->setFocus(Qt::TabFocusReason);
            return true;
        }
        return QDialog::eventFilter(receiver, e);
    }

private:
    void find(const QString& query)
    {
        // m_found is replaced in step with the list. Because the list is flat and filled in order,
        // a row number is an index into m_found, which open relies on.
        m_found = SearchIndex::course().search(query);
        m_results->clear();
        QList<QTreeWidgetItem*> items;
        for (const SearchResult& r : m_found) {
            const WindowDescription* page = m_forms.description(r.entry->window);
            const QString text = shownText(r.text);
            auto* item = new QTreeWidgetItem({page ? QString::fromStdString(page->caption) : QString(), placeText(r), text});
            QVariantList marks;
            for (const TextRange& m : r.marks)
                marks.append(QPoint(int(m.start), int(m.length)));
            item->setData(2, marksRole, marks);
            item->setToolTip(2, text);
            items.append(item);
        }
        m_results->addTopLevelItems(items);
        // The first result becomes current so that Return opens it.
        if (!items.isEmpty())
            m_results->setCurrentItem(items.first());
        // A blank query shows no count; otherwise the label reads 没有找到 or 找到 N 处.
        const QString count = query.trimmed().isEmpty() ? QString()
                              : m_found.empty()         ? QStringLiteral("没有找到")
                                                        : QStringLiteral("找到 %1 处").arg(m_found.size());
        m_count->setText(count);
        // Read out with the list: how many places were found.
        m_results->setAccessibleDescription(count);
        // Tells assistive tools that the description changed, so the new count is announced.
        QAccessibleEvent changed(m_results, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }

    void open(int row)
    {
        if (row < 0 || std::size_t(row) >= m_found.size())
            return;
        hide(); // the page found comes forward in the main window
        showFoundPlace(m_forms, m_found[std::size_t(row)]);
    }

    Forms& m_forms;
    QLineEdit* m_query;
    QLabel* m_count;
    QTreeWidget* m_results;
    std::vector<SearchResult> m_found;
};

} // namespace

QWidget* showFindWindow(Forms& forms)
{
    QMainWindow* main = forms.mainWindow();
    // Without a main window there is nothing to attach the dialog to, so nullptr is returned.
    if (!main)
        return nullptr;
    // The static_cast relies on FindWindow being the only dialog given that object name.
    auto* window = static_cast<FindWindow*>(main->findChild<QDialog*>(findWindowName, Qt::FindDirectChildrenOnly));
    // The dialog is created once per main window, and the find action is added only at that point,
    // so it is never added twice.
    if (!window) {
        window = new FindWindow(forms, main);
        // Ctrl+F in the find window itself selects its query.
        if (auto* find = main->findChild<QAction*>(QStringLiteral("find"), Qt::FindDirectChildrenOnly))
            window->addAction(find);
    }
    window->bringBack();
    return window;
}

void installFindKey(Forms& forms)
{
    QObject::connect(&forms, &Forms::windowLoaded, &forms, [&forms](LiveWindow* window) {
        // Only the MDI main window gets the key; loads of every other window pass through here and
        // are ignored.
        if (window->description().kind != WindowKind::MDIForm)
            return;
        QObject::connect(keyAction("find", window->frame(), window->frame()), &QAction::triggered, &forms,
                         [&forms] { showFindWindow(forms); });
    });
}

} // namespace sc
