/*
 * Runs a query against the course's search index and formats the results. With json it gives an
 * indented object holding the query and the results array; otherwise it gives one UTF-8 line per
 * result, with window, control and text separated by tabs.
 */
#include "tools/course_tool/search_command.h"

#include "shell/search_index.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace sc {

QByteArray searchOutput(const QString& query, bool json)
{
    const auto results = SearchIndex::course().search(query);
    if (json) {
        QJsonArray all;
        for (const auto& r : results)
            all.append(searchResultJson(r));
        return QJsonDocument(QJsonObject{{QStringLiteral("query"), query}, {QStringLiteral("results"), all}})
            .toJson(QJsonDocument::Indented);
    }
    QByteArray out;
    for (const auto& r : results) {
        // Hits in a window's title have no control, so they report "Caption" instead.
        const std::string& control = r.entry->place == FoundIn::Title ? std::string("Caption") : r.entry->control;
        QString text = r.text;
        // One result a line: a tab or break inside the text would split it.
        text.replace(QLatin1Char('\t'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
        out += QByteArray::fromStdString(r.entry->window) + '\t' + QByteArray::fromStdString(control) + '\t' + text.toUtf8() + '\n';
    }
    return out;
}

} // namespace sc
