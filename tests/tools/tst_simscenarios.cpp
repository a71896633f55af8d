// The simulated main control's built-in scenarios ("screen <name>"): each one parses and
// brings the device model into the state a person needs to see its screen.

#include "simconsole.h"
#include "simdevice.h"
#include "simlink.h"
#include "simresponder.h"
#include "simscenarios.h"
#include "simtesthelpers.h"

#include <QtTest>

#include <cstdio>

using namespace Kx30Sim;
using namespace SimTest;

// Qt Test calls the private slots in declaration order, and states() runs once for each row that
// states_data() adds. Each slot builds its own Rig, so no device state passes from one to the
// next.
class TstSimScenarios : public QObject
{
    Q_OBJECT
private slots:
    void everyScenarioParses();
    void states_data();
    void states();
    void session();
    void update();
    void unknownName();
};

namespace {
// Wires responder, device and console around one pseudo terminal, with a peer on its slave side.
// The pointers start as null because the constructor can leave early; a test must therefore check
// peer and its descriptor before it uses device or console.
struct Rig
{
    PtyMainControl sim;
    Responder *responder = nullptr;
    DeviceModel *device = nullptr;
    SimConsole *console = nullptr;
    LayerPeer *peer = nullptr;
    FILE *out = nullptr;
    Rig()
    {
        if (!sim.open())
            return;
        sim.setAckWindowMs(2000);
        responder = new Responder(&sim, &sim);
        device = new DeviceModel(&sim, responder, &sim);
        device->setReportIntervalMs(0);
        out = tmpfile();
        console = new SimConsole(&sim, out, &sim);
        console->setResponder(responder);
        device->attachConsole(console);
        attachScenarioCommands(device, console);
        peer = new LayerPeer(sim.slavePath());
    }
    // Copes with a constructor that left early: deleting a null peer does nothing, and out is
    // closed only when there is one. The peer goes before sim, which as a member is destroyed
    // after this body.
    ~Rig()
    {
        delete peer;
        if (out)
            fclose(out);
    }
};
} // namespace

void TstSimScenarios::everyScenarioParses()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    const QStringList names = builtInScenarioNames();
    QVERIFY(names.size() >= 9);
    // The scenarios run on the same device, one after another, so each must also be accepted in
    // the state its predecessor left.
    for (const QString &name : names) {
        QString error;
        QVERIFY2(!builtInScenario(name).isEmpty(), qPrintable(name));
        QVERIFY2(rig.device->runScenarioText(builtInScenario(name), &error), qPrintable(name + ": " + error));
    }
}

void TstSimScenarios::states_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("status");
    QTest::addColumn<quint32>("flags");
    // Flag word: bit 24 graphical operation, bit 28 information button, maintenance bits
    // 7, 8, 11, 16, 17, 18, 20 and 26.
    QTest::newRow("standby") << "standby" << int('F') << quint32(0x01000000);
    QTest::newRow("cool-down") << "cooldown" << int('N') << quint32(0x01000000);
    // 0x15170980 is 0x11000000, as in the next row, plus 0x04170980 for the maintenance bits:
    // 0x04000000 is bit 26, 0x00170000 is bits 16, 17, 18 and 20, and 0x0980 is bits 7, 8 and 11.
    QTest::newRow("cleaning") << "clean" << int('R') << quint32(0x15170980);
    QTest::newRow("error-2") << "errors2" << int('S') << quint32(0x11000000);
    QTest::newRow("locked session") << "session-locked" << int('B') << quint32(0);
}

void TstSimScenarios::states()
{
    QFETCH(QString, name);
    QFETCH(int, status);
    QFETCH(quint32, flags);
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    QVERIFY(rig.console->execute(QStringLiteral("screen ") + name));
    QCOMPARE(int(rig.device->status()), status);
    QCOMPARE(rig.device->statusFlags(), flags);
}

void TstSimScenarios::session()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    QVERIFY(rig.console->execute(QStringLiteral("screen session")));
    QCOMPARE(rig.device->status(), quint8('B'));
    QCOMPARE(rig.device->sessionSeconds(), 900);
    // Music from the SD card with a track "artist}title~", player valid, folder, and the
    // comfort units switched on.
    QCOMPARE(rig.device->unitState(0x1E), hex("1E900100004E6967687420536B797D4D6F6F6E6C696768747E"));
    QCOMPARE(rig.device->unitState(0x11), hex("110001"));
    QCOMPARE(rig.device->unitState(0x21), hex("21000000004C6F756E676500"));
    QCOMPARE(rig.device->unitState(0x05), hex("058101"));
    QCOMPARE(rig.device->unitState(0x08), hex("080201"));
    QCOMPARE(rig.device->unitState(0x07), hex("078101"));
    // The session status reaches the line.
    QCOMPARE(rig.peer->waitFor(0x20, hex("42")).left(1), hex("42"));
}

void TstSimScenarios::update()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    QVERIFY(rig.console->execute(QStringLiteral("screen update")));
    // Progress telegrams: id 01 02 03 04, version 4.50, rising status.
    QCOMPARE(rig.peer->waitFor(0x24), hex("01020304320400" "0A00"));
    // The first telegram carries 0x0A, 10; waiting for 0x14, 20, proves that the progress moves
    // on.
    QCOMPARE(rig.peer->waitFor(0x24, hex("01020304320400" "14")), hex("01020304320400" "1400"));
}

void TstSimScenarios::unknownName()
{
    Rig rig;
    QVERIFY(rig.peer && rig.peer->fd >= 0);
    // A wrong name and a missing name both make execute() return false, and the device must still
    // show 'F', the status that the standby row expects too.
    QVERIFY(!rig.console->execute(QStringLiteral("screen nonsense")));
    QVERIFY(!rig.console->execute(QStringLiteral("screen")));
    QCOMPARE(rig.device->status(), quint8('F'));
}

QTEST_GUILESS_MAIN(TstSimScenarios)
#include "tst_simscenarios.moc"
