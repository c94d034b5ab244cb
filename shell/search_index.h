// Everything a learner can read on the pages, as search finds it: each page's title and menu
// caption, every caption of every control (hidden frames and explanation lines too) line by line
// as the desktop lays it out at 100 %, and what each picture shows in words.
#pragma once

#include "model/page_description.h"
#include "shell/search_rules.h"

#include <QJsonObject>
#include <QStringList>

#include <string>
#include <vector>

namespace sc {

enum class FoundIn { Title, Menu, Caption, Picture };
const char* foundInName(FoundIn place); // "title", "menu", "caption", "picture"

struct SearchEntry {
    std::string window;  // the page that shows it
    std::string control; // Name(Index) of its control; the menu item's name; empty for the title
    FoundIn place = FoundIn::Caption;
    // A label's lines as laid out at 100 %; a picture's name, then its description sentence by
    // sentence; any other text as one line.
    QStringList lines;
    bool hidden = false; // shown only after a choice on the page (a hidden frame, an explanation line)
    SearchText text;     // the lines joined
};

struct SearchResult {
    const SearchEntry* entry = nullptr;
    int firstLine = 0, lastLine = 0; // the lines the marks lie on
    QString text;                    // those lines joined
    QList<TextRange> marks;          // in text
};

class SearchIndex {
public:
    explicit SearchIndex(const std::vector<WindowDescription>& windows);

    // The course's index, built on first use.
    static const SearchIndex& course();

    // In menu order of the pages; within a page its title, its menu caption, then top to bottom.
    std::vector<SearchResult> search(const QString& query) const;
    const std::vector<SearchEntry>& entries() const { return m_entries; }

    // The entries without their folded text, and the rules, for the web edition to search alike.
    QJsonObject toJson() const;

private:
    std::vector<SearchEntry> m_entries;
};

QJsonObject searchResultJson(const SearchResult& result);

} // namespace sc
