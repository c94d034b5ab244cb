// How a query finds text, for the desktop's find window, the tool and the web edition alike.
// The rules are data (searchRulesJson hands them to the web edition as they are), so both editions
// find the same places:
//   - full-width forms count as their ASCII twins and Latin letters as lower case (Ｐｒ４５ = Pr45 = pr45);
//   - spaces, line breaks and the private-use marks are not there at all (a match may span them);
//   - a query that is a parameter number ("45", "Pr45", "PR 45", "pr0a") finds that parameter
//     wherever the course names it: "Pr45", one of a list ("Pr44、45", "53、54号参数"), a card's
//     number, a menu item's number or range ("53 - 56" names 54); a "45" that is a value is no
//     parameter.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QString>

#include <vector>

namespace sc {

struct TextRange {
    qsizetype start = 0;
    qsizetype length = 0;
    friend bool operator==(const TextRange&, const TextRange&) = default;
};

// A text as search reads it: each character folded (same length, same places), and the folded text
// without the characters search ignores, each of its characters knowing where it stood.
struct SearchText {
    explicit SearchText(const QString& text = {});
    QString folded;                 // as long as the text
    QString compact;                // folded, without ignored characters
    std::vector<qsizetype> source;  // compact[i] stood at text[source[i]]
};

QChar foldForSearch(QChar c);
bool ignoredInSearch(QChar folded);

class SearchQuery {
public:
    explicit SearchQuery(const QString& query);

    bool isEmpty() const { return m_compact.isEmpty(); }
    // The parameter the query names ("45", "0a"), or empty.
    const QString& parameter() const { return m_parameter; }
    // Where the query is found in a text, in order, as ranges of the original text.
    QList<TextRange> find(const SearchText& text) const;

private:
    QString m_compact;
    QString m_parameter;
};

// The rules as data: character folds, ignored characters and the parameter patterns.
QJsonObject searchRulesJson();

} // namespace sc
