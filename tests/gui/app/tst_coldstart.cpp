// A cold start of the board: the broker and the internal display start at the same
// moment, with databyte marker 0, so the broker's start-up configuration holds the
// internal display's address (200) while the display tries to register. The main control
// answers only what it is asked. Whatever the display's first requests met (no broker
// yet, a refused registration), its standby screen must come up. Five starts in a row.
#include "systemharness.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

} // namespace

class ColdStartTest : public QObject
{
    Q_OBJECT

private slots:
    void internalDisplayComesUp_data();
    void internalDisplayComesUp();
};

void ColdStartTest::internalDisplayComesUp_data()
{
    QTest::addColumn<int>("run");
    for (int run = 1; run <= 5; ++run)
        QTest::newRow(qPrintable(QStringLiteral("cold start %1").arg(run))) << run;
}

void ColdStartTest::internalDisplayComesUp()
{
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);

    QVERIFY2(system.startBus(), qPrintable(system.error()));
    // The whole device, but silent on its own: it answers paragraph reads and gives a
    // display its start-up reports when the display asks (a read, or its not-ready
    // status); no periodic tanning status.
    QVERIFY2(system.startSim({"--device", "--report-interval", "0"}), qPrintable(system.error()));
    // Marker 0 (the simulator's default): the temporary address is the internal display's.
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    QVERIFY(system.startGui("internal") > 0);

    QVERIFY2(system.waitForProbe("internal", "getroot loadedScreen", "StartView.qml", 30000),
             qPrintable(system.probe("internal", "get appState.currentScreen")));
    QCOMPARE(system.probe("internal", "get appState.currentScreen"), QString("StartView.qml"));
    // Loader.Ready
    QCOMPARE(system.probe("internal", "getroot mainLoaderStatus"), QString("1"));
}

QTEST_GUILESS_MAIN(ColdStartTest)
#include "tst_coldstart.moc"
