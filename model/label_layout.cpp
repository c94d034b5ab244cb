#include "label_layout.h"

#include <cmath>

#include <QFontInfo>
#include <QTextOption>

namespace sc {

QString normaliseBreaks(const QString& caption)
{
    QString out;
    out.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        const QChar c = caption[i];
        if (c == u'\r') {
            if (i + 1 < caption.size() && caption[i + 1] == u'\n')
                ++i;
            out += QChar(QChar::LineSeparator);
        } else if (c == u'\n') {
            out += QChar(QChar::LineSeparator);
        } else {
            out += c;
        }
    }
    return out;
}

LineGrid lineGrid(const QFont& font)
{
    // The stored layouts were made with faces whose line is exactly 1 em, baseline at 0.86 em.
    // The stand-in faces have taller lines (up to 1.26 em): set the text on the original grid,
    // or the last line of a tightly sized label would fall below its bottom edge.
    const qreal em = QFontInfo(font).pixelSize();
    return {std::round(em * 0.86), em};
}

namespace {

constexpr QChar wordJoiner(0x2060);

bool isLatin(QChar c)
{
    return c.unicode() < 0x80 && !c.isSpace();
}

// A Latin word is broken only at spaces: Qt would also break after "-", "+" or "/" inside
// "S-RDY+", which the stored layouts never do. A zero-width joiner keeps such words whole.
QString joinLatinWords(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (i + 1 < text.size() && isLatin(text[i]) && isLatin(text[i + 1]) && !text[i].isLetterOrNumber())
            out += wordJoiner;
    }
    return out;
}

} // namespace

std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(joinLatinWords(normaliseBreaks(caption)), font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    const LineGrid grid = lineGrid(font);
    qreal baseline = grid.baseline;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, baseline - line.ascent()));
        baseline += grid.step;
    }
    layout->endLayout();
    return layout;
}

QStringList captionLines(const QString& caption, const QFont& font, qreal width)
{
    const auto layout = layoutCaption(caption, font, width);
    QStringList lines;
    const QString text = layout->text();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        QString t = text.mid(line.textStart(), line.textLength());
        if (t.endsWith(QChar(QChar::LineSeparator)))
            t.chop(1);
        t.remove(wordJoiner);
        lines << t;
    }
    return lines;
}

} // namespace sc
