/*
 * Helpers for the child-process measurements: runChild runs this same executable with "--child
 * ROLE" in front of its arguments, and runProgram starts any program with an empty config
 * directory of its own and collects the "key value" lines it prints. The two resident readers
 * parse /proc so that a child can report its own memory. The parent passes a monotonicNs reading
 * when it starts a child, and the child subtracts it from its own reading.
 */
#include "children.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <ctime>
#include <unistd.h>

namespace bench {

qint64 monotonicNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

QMap<QString, double> runChild(const QString& role, const QStringList& args)
{
    QStringList all{QStringLiteral("--child"), role};
    all += args;
    return runProgram(QCoreApplication::applicationFilePath(), all);
}

QMap<QString, double> runProgram(const QString& program, const QStringList& args)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // What the course remembers (window placement, zoom) goes to a place of the child's own, empty
    // for every run: each starts as on a first run, and the user's settings stay as they are.
    QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
    child.setProcessEnvironment(environment);
    child.start(program, args);
    QMap<QString, double> values;
    // A child that does not end within two minutes, or exits non-zero, yields an empty map, which
    // callers treat as a failed run.
    if (!child.waitForFinished(120000) || child.exitCode() != 0)
        return values;
    for (const QByteArray& line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> kv = line.split(' ');
        // Only lines of exactly two space-separated fields count, so the empty piece after the
        // final newline is dropped here.
        if (kv.size() == 2)
            values.insert(QString::fromUtf8(kv[0]), kv[1].toDouble());
    }
    return values;
}

double residentMb()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second statm field is the resident size in pages: 9523 pages of 4096 bytes give 37.2 MB.
    return fields.size() > 1 ? fields[1].toDouble() * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0) : 0;
}

} // namespace bench

namespace bench {

double residentAnonymousMb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("RssAnon:"))
            return line.mid(8).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

} // namespace bench
