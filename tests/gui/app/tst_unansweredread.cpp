// A main control that never answers the GUI-variant read (paragraph 422) and pushes
// nothing unasked: the internal display reads it at most once a second while it starts,
// comes up all the same, says once that it went unanswered, and reads it no more.
#include "systemharness.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

const char UnansweredLine[] = "left the GUI variant (paragraph 422) unanswered during the start-up";

} // namespace

class UnansweredReadTest : public QObject
{
    Q_OBJECT

private slots:
    void guiVariantReadIsBounded();
};

void UnansweredReadTest::guiVariantReadIsBounded()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    // The internal display's reads of 422, a repeat on the line counted once.
    const auto reads = [&system] { return system.simTelegrams("snd 200 cmd 0x89 data A6 01]").size(); };
    const auto guiLog = [&base] {
        QFile log(base.path() + QStringLiteral("/logs/kx30-internal.log"));
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };

    QVERIFY2(system.startBus(), qPrintable(system.error()));
    QVERIFY2(system.startSim({"--device", "--report-interval", "0", "--silent", "422", "--no-push"}),
             qPrintable(system.error()));
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    // Nothing is reported yet, so the display is still starting: it reads 422 again and
    // again, each read at least a second after the one before (a coarse timer may be a
    // few per cent early). Seen from here a read may come late (a loaded machine), so the
    // reads are not timed one by one: n reads take the display (n - 1) seconds at least,
    // and all of them fall between its start and the moment they have all been seen. Four
    // reads, so that a display reading more often shows it even after a slow start.
    QElapsedTimer clock;
    clock.start();
    QVERIFY(system.startGui("internal") > 0);
    int seen = 0;
    while (seen < 4 && clock.elapsed() < 30000) {
        SystemHarness::pump(10);
        seen = reads();
    }
    const qint64 span = clock.elapsed();
    QVERIFY2(seen >= 4, qPrintable(QStringLiteral("%1 reads in %2 ms").arg(seen).arg(span)));
    QVERIFY2(qint64(seen - 1) * 900 <= span, qPrintable(QStringLiteral("%1 reads in %2 ms").arg(seen).arg(span)));

    // The other start-up reports: the standby screen comes up without the GUI variant.
    QElapsedTimer wait;
    wait.start();
    bool standby = false;
    while (!standby && wait.elapsed() < 30000) {
        system.pushStartReports();
        SystemHarness::pump(100);
        standby = system.probe("internal", "getroot loadedScreen", 1000) == QLatin1String("StartView.qml");
    }
    QVERIFY(standby);
    QTRY_VERIFY_WITH_TIMEOUT(guiLog().contains(QLatin1String(UnansweredLine)), 10000);

    // Started: the read is not repeated any more.
    const int afterStart = reads();
    QElapsedTimer idle;
    idle.start();
    while (idle.elapsed() < 2500)
        SystemHarness::pump(20);
    QCOMPARE(reads(), afterStart);
    QCOMPARE(guiLog().count(QLatin1String(UnansweredLine)), 1);
}

QTEST_GUILESS_MAIN(UnansweredReadTest)
#include "tst_unansweredread.moc"
