#ifndef KX30_BENCH_BENCHFIGURES_H
#define KX30_BENCH_BENCHFIGURES_H

// What both benchmark programs print their figures with.

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace BenchFigures {

// The value below which the fraction p of the samples lie (nearest rank); 0 without samples.
inline double percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t index = std::min(values.size() - 1, size_t(p * double(values.size() - 1) + 0.5));
    return values[index];
}

// The 1, 5 and 15 minute load averages as the kernel gives them, or "?".
inline QByteArray loadAverage()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "?";
    const QList<QByteArray> parts = f.readAll().trimmed().split(' ');
    return parts.size() >= 3 ? parts.at(0) + " " + parts.at(1) + " " + parts.at(2) : QByteArray("?");
}

// The resident memory of process pid in KiB, from /proc; -1 when it cannot be read.
inline long residentKiB(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return -1;
}

// The CPU time (user and system) process pid has used so far, in ms; -1 when unknown.
inline qint64 cpuMs(qint64 pid)
{
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray line = stat.readAll();
    // The fields after the command name, which may hold spaces: state is the first,
    // utime the 12th and stime the 13th.
    const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
    if (fields.size() < 13)
        return -1;
    const long ticks = sysconf(_SC_CLK_TCK);
    return (fields.at(11).toLongLong() + fields.at(12).toLongLong()) * 1000 / (ticks > 0 ? ticks : 100);
}

} // namespace BenchFigures

#endif // KX30_BENCH_BENCHFIGURES_H
