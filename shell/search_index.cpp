/*
 * Turns window descriptions into a flat list of searchable entries. Each page, meaning a window
 * with a menu item, gets a title entry, then a menu-caption entry if its item's caption is found
 * in any window's menu, then the captions and picture words of its controls in reading order. Each
 * entry keeps its lines plus a SearchText of those lines joined. A search runs a SearchQuery over
 * every entry and groups the marks into results by the lines they cover. The JSON functions
 * serialise the entries, the rules and the results.
 */
#include "shell/search_index.h"

#include "model/control_kinds.h"
#include "model/label_layout.h"
#include "model/picture_words.h"
#include "shell/course.h"

#include <QJsonArray>

#include <algorithm>
#include <map>

namespace sc {

namespace {

// Keyed by item name, a later item with the same name overwrites the earlier caption; submenus and
// their children are collected too.
void collectMenuCaptions(const std::vector<MenuItem>& items, std::map<std::string, std::string>& captions)
{
    for (const auto& item : items) {
        captions[item.name] = item.caption;
        collectMenuCaptions(item.children, captions);
    }
}

// A picture's name, then its description a sentence at a time: a result names the sentence found.
QStringList pictureLines(const PictureWords& words)
{
    // The text is split after each '。', which stays with its sentence, so "A。B。C" gives the name,
    // then "A。", "B。" and "C".
    QStringList lines{words.name};
    QString sentence;
    for (const QChar c : words.description) {
        sentence += c;
        if (c == u'。') {
            lines << sentence;
            sentence.clear();
        }
    }
    if (!sentence.isEmpty())
        lines << sentence;
    return lines;
}

// The lines a learner sees at 100 %: a label wraps its caption in its box; the caption of an
// option, a check box or a frame reads as one line.
QStringList captionLinesOf(const Control& c)
{
    if (controlKind(c.kind).role == QAccessible::StaticText)
        return labelLines(c); // the lines the label shows, as the renderer and the exporters set them
    // A caption that is not a label's becomes one line: breaks are normalised, then each line
    // separator turns into a space.
    return {normaliseBreaks(QString::fromStdString(c.caption)).replace(QChar(QChar::LineSeparator), QLatin1Char(' '))};
}

struct Placed {
    int top = 0, left = 0; // twips, on the page
    SearchEntry entry;
};

SearchEntry entry(const std::string& window, std::string control, FoundIn place, QStringList lines, bool hidden = false)
{
    // The lines are joined with no separator, so an offset into the text maps back to a line by
    // summing line lengths.
    SearchEntry e{window, std::move(control), place, std::move(lines), hidden, SearchText()};
    e.text = SearchText(e.lines.join(QString()));
    return e;
}

} // namespace

const char* foundInName(FoundIn place)
{
    switch (place) {
    case FoundIn::Title: return "title";
    case FoundIn::Menu: return "menu";
    case FoundIn::Caption: return "caption";
    case FoundIn::Picture: return "picture";
    }
    return "";
}

SearchIndex::SearchIndex(const std::vector<WindowDescription>& windows)
{
    std::map<std::string, std::string> menuCaptions;
    for (const auto& w : windows)
        collectMenuCaptions(w.menu, menuCaptions);

    for (const auto& w : windows) {
        // Windows without a menu item are skipped, so the main window's own controls are never
        // indexed.
        if (w.menuItem.empty()) // not a page
            continue;
        m_entries.push_back(entry(w.name, {}, FoundIn::Title, {QString::fromStdString(w.caption)}));
        if (const auto item = menuCaptions.find(w.menuItem); item != menuCaptions.end())
            m_entries.push_back(entry(w.name, w.menuItem, FoundIn::Menu, {QString::fromStdString(item->second)}));

        std::vector<Placed> placed;
        forEachControl(w.controls, [&](const Control& c, const Control* container) {
            const ControlKindRow& row = controlKind(c.kind);
            // A control counts as hidden if it or its container is invisible; its position becomes
            // page-relative by adding the container's offset.
            const bool hidden = !c.visible || (container && !container->visible);
            const int top = c.top + (container ? container->top : 0);
            const int left = c.left + (container ? container->left : 0);
            const std::string name = c.fullName().text();
            // Picture-described kinds are indexed by their picture's words, never by a caption,
            // and empty words give no entry.
            if (row.has(property::describedByPicture)) {
                if (const PictureWords words = pictureWords(c.picture); !words.empty())
                    placed.push_back({top, left, entry(w.name, name, FoundIn::Picture, pictureLines(words), hidden)});
            } else if (row.has(property::caption) && !c.caption.empty()) {
                placed.push_back({top, left, entry(w.name, name, FoundIn::Caption, captionLinesOf(c), hidden)});
            }
        });
        // The sort orders by top, then left, and being stable keeps collection order for controls
        // at the same spot.
        std::ranges::stable_sort(placed, [](const Placed& a, const Placed& b) {
            return a.top != b.top ? a.top < b.top : a.left < b.left;
        });
        for (auto& p : placed)
            m_entries.push_back(std::move(p.entry));
    }
}

const SearchIndex& SearchIndex::course()
{
    static const SearchIndex index(courseWindows());
    return index;
}

std::vector<SearchResult> SearchIndex::search(const QString& text) const
{
    const SearchQuery query(text);
    std::vector<SearchResult> results;
    if (query.isEmpty())
        return results;
    for (const SearchEntry& e : m_entries) {
        const QList<TextRange> found = query.find(e.text);
        if (found.isEmpty())
            continue;
        std::vector<qsizetype> starts; // where each line begins in the joined text
        qsizetype at = 0;
        for (const QString& line : e.lines) {
            starts.push_back(at);
            at += line.size();
        }
        const auto lineOf = [&](qsizetype offset) {
            return int(std::ranges::upper_bound(starts, offset) - starts.begin()) - 1;
        };
        for (const TextRange& r : found) {
            const int first = lineOf(r.start), last = lineOf(r.start + r.length - 1);
            // A match on the same entry covering the same lines as the previous result adds a mark
            // to that result; any other match opens a new result.
            if (results.empty() || results.back().entry != &e || results.back().firstLine != first || results.back().lastLine != last) {
                const QString lines = e.lines.mid(first, last - first + 1).join(QString());
                results.push_back({&e, first, last, lines, {}});
            }
            // Marks are made relative to the first line's start: a match at offset 3 with length
            // 2, first line starting at 2, gives the mark {1, 2}.
            results.back().marks.append({r.start - starts[std::size_t(first)], r.length});
        }
    }
    return results;
}

QJsonObject SearchIndex::toJson() const
{
    QJsonArray entries;
    for (const SearchEntry& e : m_entries)
        entries.append(QJsonObject{
            {QStringLiteral("window"), QString::fromStdString(e.window)},
            {QStringLiteral("control"), QString::fromStdString(e.control)},
            {QStringLiteral("place"), QLatin1String(foundInName(e.place))},
            {QStringLiteral("lines"), QJsonArray::fromStringList(e.lines)},
            {QStringLiteral("hidden"), e.hidden},
        });
    // The rules travel with the entries so another implementation can fold and match text the same
    // way.
    return {{QStringLiteral("rules"), searchRulesJson()}, {QStringLiteral("entries"), entries}};
}

QJsonObject searchResultJson(const SearchResult& result)
{
    QJsonArray marks;
    for (const TextRange& m : result.marks)
        marks.append(QJsonArray{m.start, m.length});
    return {
        {QStringLiteral("window"), QString::fromStdString(result.entry->window)},
        {QStringLiteral("control"), QString::fromStdString(result.entry->control)},
        {QStringLiteral("place"), QLatin1String(foundInName(result.entry->place))},
        {QStringLiteral("line"), result.firstLine},
        {QStringLiteral("lineCount"), result.lastLine - result.firstLine + 1},
        {QStringLiteral("text"), result.text},
        {QStringLiteral("marks"), marks},
        {QStringLiteral("hidden"), result.entry->hidden},
    };
}

} // namespace sc
