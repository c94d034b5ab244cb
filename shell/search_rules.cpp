#include "shell/search_rules.h"

#include <QJsonArray>

#include <algorithm>

namespace sc {

namespace {

// Applied in turn, each to what the one before made: Ｐ becomes P, then p.
struct Fold {
    char16_t first, last;
    int shift;
};
constexpr Fold folds[] = {
    {0xFF01, 0xFF5E, -0xFEE0}, // full-width ASCII forms
    {0x3000, 0x3000, 0x0020 - 0x3000}, // the ideographic space
    {0x2212, 0x2212, u'-' - 0x2212},   // the minus sign, as the pictures' words write COM−
    {u'A', u'Z', u'a' - u'A'},
};

struct Span {
    char16_t first, last;
};
constexpr Span ignored[] = {
    {0x0009, 0x000D}, // tab, line breaks
    {0x0020, 0x0020},
    {0x00A0, 0x00A0},
    {0x2028, 0x2029}, // line and paragraph separators
    {0xE000, 0xF8FF}, // the private-use marks of the signal and control-mode pages
};

// On the folded text, spaces kept: a parameter is two characters, a digit first ("45", "0a", "5c").
const QString parameterQuery = QStringLiteral("^(?:pr)?([0-9][0-9a-f])$");
const QString parameterNumber = QStringLiteral("[0-9][0-9a-f]");

// How the course names parameters. Group 1 holds the numbers named (a list, or with group 2 a
// range); a number anywhere else ("10 ～ 2000", "DC +10") is a value, not a parameter.
struct Mention {
    const char* pattern;
    bool range;
};
const Mention mentions[] = {
    {"(?<![0-9a-z])pr\\s*([0-9][0-9a-f](?:\\s*[、,]\\s*[0-9][0-9a-f])*)(?![0-9a-z])", false}, // Pr45, Pr44、45
    {"(?<![0-9a-z])([0-9][0-9a-f](?:\\s*[、,]\\s*[0-9][0-9a-f])*)\\s*号参数", false},           // 53、54号参数
    {"^\\s*([0-9][0-9a-f])\\s*(?:$|[(〔])", false},       // a card's number, a menu item "45       (…)"
    {"^\\s*([0-9][0-9a-f])\\s*-\\s*([0-9][0-9a-f])\\s*(?:$|[(〔])", true}, // a menu item "53 - 56  (…)"
};

const std::vector<QRegularExpression>& mentionExpressions()
{
    static const std::vector<QRegularExpression> all = [] {
        std::vector<QRegularExpression> v;
        for (const Mention& m : mentions)
            v.emplace_back(QString::fromUtf8(m.pattern));
        return v;
    }();
    return all;
}

} // namespace

QChar foldForSearch(QChar c)
{
    char16_t u = c.unicode();
    for (const Fold& f : folds)
        if (u >= f.first && u <= f.last)
            u = char16_t(u + f.shift);
    return QChar(u);
}

bool ignoredInSearch(QChar folded)
{
    const char16_t u = folded.unicode();
    return std::ranges::any_of(ignored, [u](const Span& s) { return u >= s.first && u <= s.last; });
}

SearchText::SearchText(const QString& text)
{
    folded.reserve(text.size());
    compact.reserve(text.size());
    source.reserve(std::size_t(text.size()));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = foldForSearch(text[i]);
        folded += c;
        if (ignoredInSearch(c))
            continue;
        compact += c;
        source.push_back(i);
    }
}

SearchQuery::SearchQuery(const QString& query) : m_compact(SearchText(query).compact)
{
    static const QRegularExpression number(parameterQuery);
    if (const auto m = number.match(m_compact); m.hasMatch())
        m_parameter = m.captured(1);
}

QList<TextRange> SearchQuery::find(const SearchText& text) const
{
    QList<TextRange> found;
    if (isEmpty())
        return found;
    if (m_parameter.isEmpty()) {
        for (qsizetype at = text.compact.indexOf(m_compact); at >= 0; at = text.compact.indexOf(m_compact, at + m_compact.size())) {
            const qsizetype start = text.source[std::size_t(at)];
            const qsizetype end = text.source[std::size_t(at + m_compact.size() - 1)] + 1;
            found.append({start, end - start});
        }
        return found;
    }
    static const QRegularExpression member(parameterNumber);
    const int wanted = m_parameter.toInt(nullptr, 16);
    for (std::size_t k = 0; k < std::size(mentions); ++k)
        for (auto it = mentionExpressions()[k].globalMatch(text.folded); it.hasNext();) {
            const auto m = it.next();
            if (mentions[k].range) {
                if (m.captured(1).toInt(nullptr, 16) <= wanted && wanted <= m.captured(2).toInt(nullptr, 16))
                    found.append({m.capturedStart(1), m.capturedEnd(2) - m.capturedStart(1)});
                continue;
            }
            // The number itself is marked; the first of a list with the "Pr" before it.
            for (auto n = member.globalMatch(m.captured(1)); n.hasNext();) {
                const auto one = n.next();
                if (one.captured() != m_parameter)
                    continue;
                const qsizetype at = m.capturedStart(1) + one.capturedStart();
                const qsizetype from = one.capturedStart() == 0 ? m.capturedStart() : at;
                found.append({from, at + one.capturedLength() - from});
            }
        }
    std::ranges::sort(found, {}, &TextRange::start);
    return found;
}

QJsonObject searchRulesJson()
{
    QJsonArray foldRows, ignoredRows;
    for (const Fold& f : folds)
        foldRows.append(QJsonArray{int(f.first), int(f.last), f.shift});
    for (const Span& s : ignored)
        ignoredRows.append(QJsonArray{int(s.first), int(s.last)});
    QJsonArray mentionRows;
    for (const Mention& m : mentions)
        mentionRows.append(QJsonObject{{QStringLiteral("pattern"), QString::fromUtf8(m.pattern)}, {QStringLiteral("range"), m.range}});
    return {
        {QStringLiteral("folds"), foldRows},
        {QStringLiteral("ignored"), ignoredRows},
        {QStringLiteral("parameterQuery"), parameterQuery},
        {QStringLiteral("parameterNumber"), parameterNumber},
        {QStringLiteral("parameterMentions"), mentionRows},
    };
}

} // namespace sc
