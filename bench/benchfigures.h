#ifndef KX30_BENCH_BENCHFIGURES_H
#define KX30_BENCH_BENCHFIGURES_H

// What both benchmark programs print their figures with.

#include <QByteArray>
#include <QFile>
#include <QList>

#include <algorithm>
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

} // namespace BenchFigures

#endif // KX30_BENCH_BENCHFIGURES_H
