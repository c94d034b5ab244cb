// Start-up and memory are measured in fresh processes: this program run again as a child in one
// role, printing "key value" lines, with the parent's clock reading at exec for start-up.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

namespace bench {

// CLOCK_MONOTONIC in nanoseconds: the same clock in parent and child.
qint64 monotonicNs();

// Runs this program with `--child ROLE ...`; the "key value" lines it printed, empty on failure.
QMap<QString, double> runChild(const QString& role, const QStringList& args = {});
// Runs another program the same way.
QMap<QString, double> runProgram(const QString& program, const QStringList& args);

// The roles; each returns the process's exit code.
int childCourseStartup(int argc, char** argv, qint64 execNs);
int childFloorStartup(int argc, char** argv, qint64 execNs);
int childCourseMemory(int argc, char** argv);
int childFloorMemory(int argc, char** argv);

// Resident memory of this process, MB: all of it, and the part that is the program's own
// (anonymous); the rest is mapped files, mostly the fonts' faces, which the system can drop.
double residentMb();
double residentAnonymousMb();

} // namespace bench
