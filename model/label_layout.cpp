#include "label_layout.h"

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

std::unique_ptr<QTextLayout> layoutCaption(const QString& caption, const QFont& font, qreal width)
{
    auto layout = std::make_unique<QTextLayout>(normaliseBreaks(caption), font);
    QTextOption option(Qt::AlignLeft | Qt::AlignTop);
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    qreal y = 0;
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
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
        lines << t;
    }
    return lines;
}

} // namespace sc
