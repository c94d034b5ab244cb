// Every page opened from its item, painted once complete, and closed: the course against a floor
// of stock Qt widgets built in code, against QUiLoader on the exported .ui and against the limit
// (the page's own pixels shown as one picture), interleaved.
#pragma once

#include <QString>
#include <QTextStream>

namespace bench {

struct PageFigures {
    int pages = 0;
    int underFloorTarget = 0; // pages at or below 0.9x their floor
    int underPeerTarget = 0;  // pages at or below 0.7x the peer
    double slowestMs = 0;
    QString slowestPage;
};

// `only`: run just "course", "floor", "peer" or "limit" (for a profiler), printing nothing.
PageFigures runPageBench(int rounds, const QString& only, QTextStream& out);

} // namespace bench
