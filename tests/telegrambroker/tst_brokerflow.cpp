// Telegram flow through a running broker under pressure: silent control connections,
// a busy event loop, foreign datagrams and garbage messages. Nothing the line has
// acknowledged may be lost, and the log must stay small.

#include "../foreignuser.h"
#include "brokertestsupport.h"
#include "kx30commlayer.h"
#include "kx30loopback_p.h"
#include "kx30telegrambroker.h"
#include "simlink.h"

#include <QDir>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QLocalSocket>
#include <QMutex>
#include <QNetworkDatagram>
#include <QSet>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

namespace {

constexpr quint8 kGui = 0xC8;
constexpr quint16 kGuiPort = 8280;
constexpr quint8 kUpCommand = 0x21;   // unit state, as the main control reports it
constexpr quint8 kDownCommand = 0x7E; // not answered by the simulated main control

QMutex logMutex;
qint64 logBytes = 0;
QtMessageHandler previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&logMutex);
        logBytes += message.toUtf8().size() + 1;
    }
    // Debug lines are counted but not printed: the test sends many on purpose.
    if (type != QtDebugMsg)
        previousHandler(type, context, message);
}

qint64 loggedBytes()
{
    QMutexLocker lock(&logMutex);
    return logBytes;
}

QByteArray upData(int n)
{
    return QByteArray::fromHex("7A") + char(n >> 8) + char(n & 0xFF);
}

} // namespace

class TestBrokerFlow : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    std::unique_ptr<kx30TelegramBroker> m_broker;
    std::unique_ptr<QUdpSocket> m_gui;
    std::unique_ptr<QLocalSocket> m_registration;
    quint16 m_sendPort = 0;

    // Registers the "GUI" (address 200, port 8280); returns the milliseconds until the reply.
    qint64 registerGui()
    {
        m_registration.reset(new QLocalSocket);
        m_registration->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
        if (!m_registration->waitForConnected(5000))
            return -1;
        QElapsedTimer clock;
        clock.start();
        m_registration->write(QByteArray::fromHex("01C8") + char(kGuiPort >> 8) + char(kGuiPort & 0xFF)
                              + QByteArray::fromHex("000206C8"));
        m_registration->flush();
        if (!waitFor([&] { return m_registration->bytesAvailable() >= 2; }, 60000))
            return -1;
        const qint64 elapsed = clock.elapsed();
        const QByteArray reply = m_registration->read(2);
        m_sendPort = quint16((quint8(reply.at(0)) << 8) | quint8(reply.at(1)));
        return elapsed;
    }

    // Counts the distinct numbered telegrams that reached the GUI's port.
    void collectUp(QSet<int> &seen)
    {
        while (m_gui->hasPendingDatagrams()) {
            const QByteArray d = m_gui->receiveDatagram().data();
            if (d.size() < 8)
                continue;
            const kx30Telegram t(quint8(d.back()), d.left(d.size() - 1));
            const QByteArray data = t.getTdata();
            if (t.isValid() && t.command() == kUpCommand && data.size() == 3 && quint8(data.at(0)) == 0x7A)
                seen.insert((quint8(data.at(1)) << 8) | quint8(data.at(2)));
        }
    }

    void collectDown(QSet<int> &seen)
    {
        for (const QByteArray &wire : m_sim.takeReceivedWires()) {
            if (wire.size() >= 9 && quint8(wire.at(4)) == kDownCommand)
                seen.insert((quint8(wire.at(5)) << 8) | quint8(wire.at(6)));
        }
    }

    void sendUp(int first, int count)
    {
        m_sim.run([&] {
            for (int n = first; n < first + count; ++n)
                m_sim.sim()->sendTelegram(kGui, 0x08, kUpCommand, upData(n), quint8(n));
        });
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
        QVERIFY(QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system")));
        QVERIFY(m_sim.start());
        m_sim.setParagraph(236, QByteArray(1, 0));
        m_sim.setParagraph(424, QByteArray(1, 1));
        m_sim.setParagraph(425, QByteArray(1, 1));
        m_sim.announce(0);
        m_broker.reset(new kx30TelegramBroker());
        KX30_RELAX_LINK(*m_broker);
        QVERIFY(waitFor([&] { return !m_broker->isConfiguring(); }, 15000));
        m_gui.reset(new QUdpSocket);
        QVERIFY(m_gui->bind(QHostAddress(QHostAddress::LocalHost), kGuiPort, QUdpSocket::DontShareAddress));
        // The test reads late on purpose; its own socket must not be where telegrams get lost.
        QVERIFY(Kx30Link::enlargeReceiveBuffer(*m_gui) >= 4 * 1024 * 1024);
        previousHandler = qInstallMessageHandler(countingHandler);
    }

    void cleanupTestCase()
    {
        qInstallMessageHandler(previousHandler);
        m_registration.reset();
        m_gui.reset();
        m_broker.reset();
        m_sim.stop();
    }

    void silentConnectionsDoNotStallRouting()
    {
        // Three peers connect and never send. The broker must go on routing, and a real
        // registration is answered at once.
        QList<QLocalSocket *> silent;
        for (int i = 0; i < 3; ++i) {
            auto *s = new QLocalSocket(this);
            s->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
            QVERIFY(s->waitForConnected(5000));
            silent << s;
        }
        QTest::qWait(50); // the broker has taken them by now
        const qint64 answeredMs = registerGui();
        QVERIFY2(answeredMs >= 0, "no registration reply");
        QVERIFY2(answeredMs <= 100, qPrintable(QStringLiteral("registration answered after %1 ms").arg(answeredMs)));

        QSet<int> up, down;
        sendUp(0, 2000);
        for (int n = 0; n < 500; ++n) {
            const kx30Telegram t(quint8(n), 0x08, kGui, kDownCommand, QByteArray(1, char(n >> 8)) + char(n & 0xFF));
            m_gui->writeDatagram(t.toDatagram(), QHostAddress(QHostAddress::LocalHost), m_sendPort);
        }
        const bool all = waitFor([&] {
            collectUp(up);
            collectDown(down);
            return up.size() == 2000 && down.size() == 500;
        }, 60000);
        QVERIFY2(all, qPrintable(QStringLiteral("up %1 of 2000, down %2 of 500").arg(up.size()).arg(down.size())));
        // The silent connections were open all along.
        for (QLocalSocket *s : silent)
            QCOMPARE(s->state(), QLocalSocket::ConnectedState);
        qDeleteAll(silent);
    }

    void burstWhileTheEventLoopIsBusy()
    {
        // The broker's event loop is held up (as by a slow D-Bus call) while the main
        // control sends a burst: every telegram the line acknowledged reaches the GUI.
        if (!m_sendPort)
            QVERIFY(registerGui() >= 0);
        QSet<int> up;
        collectUp(up);
        up.clear();
        sendUp(3000, 2000);
        QThread::msleep(2000); // no event processing in the broker meanwhile
        QVERIFY(waitFor([&] {
            collectUp(up);
            return up.size() == 2000;
        }, 30000));
    }

    void foreignInputDoesNotFloodTheLog()
    {
        // 100,000 datagrams from a foreign port at the router, the serial layer and the
        // GUI's comm client, and 300 garbage messages on the control server.
        if (!m_sendPort)
            QVERIFY(registerGui() >= 0);
        QUdpSocket stranger;
        QVERIFY(stranger.bind(QHostAddress(QHostAddress::LocalHost), 0));
        const QByteArray junk = QByteArray(200, '\xAB');
        const qint64 before = loggedBytes();
        const quint16 targets[] = {8888, 8889, m_sendPort};
        for (int n = 0; n < 100000; ++n) {
            stranger.writeDatagram(junk, QHostAddress(QHostAddress::LocalHost), targets[n % 3]);
            if (n % 1000 == 0)
                QCoreApplication::processEvents();
        }
        for (int n = 0; n < 300; ++n) {
            QLocalSocket s;
            s.connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
            QVERIFY(s.waitForConnected(5000));
            s.write(QByteArray(4000, '\x02'));
            s.waitForBytesWritten(1000);
            waitFor([&] { return s.state() == QLocalSocket::UnconnectedState; }, 2000);
        }
        waitFor([] { return false; }, 1500); // let everything be read
        const qint64 added = loggedBytes() - before;
        QVERIFY2(added < 10000, qPrintable(QStringLiteral("%1 bytes of log").arg(added)));

        // The link still works.
        QSet<int> up;
        collectUp(up);
        up.clear();
        sendUp(6000, 1);
        QVERIFY(waitFor([&] {
            collectUp(up);
            return up.contains(6000);
        }));
    }

    // Eight processes of another user flood the router's port 8888 with datagrams while
    // the main control sends 20,000 telegrams: every telegram the line acknowledged
    // reaches the GUI. The loss is counted and printed; the router's socket hears only
    // the serial layer, so the flood never takes its buffer.
    void floodFromAnotherUserLosesNoTelegram()
    {
        if (::getuid() != 0)
            QSKIP("processes of another user need root");
        if (!m_sendPort)
            QVERIFY(registerGui() >= 0);
        const int total = qEnvironmentVariableIsSet("KX30_FLOOD_TELEGRAMS")
                ? qEnvironmentVariableIntValue("KX30_FLOOD_TELEGRAMS") : 20000;
        QSet<int> up;
        collectUp(up);
        up.clear();
        int givenUpBefore = 0;
        m_sim.run([&] { givenUpBefore = m_sim.sim()->counters().givenUp; });

        ForeignUser flooders[8];
        for (ForeignUser &flooder : flooders)
            QVERIFY(flooder.floodUdp(0, Kx30Link::routerPort, QByteArray(512, '\xAB')));
        QElapsedTimer clock;
        clock.start();
        sendUp(10000, total);
        int pending = -1;
        QVERIFY(waitFor([&] {
            collectUp(up);
            m_sim.run([&] { pending = m_sim.sim()->pendingSends(); });
            return pending == 0;
        }, 600000));
        for (ForeignUser &flooder : flooders)
            flooder.stop();
        int givenUp = 0;
        m_sim.run([&] { givenUp = m_sim.sim()->counters().givenUp - givenUpBefore; });
        const int acknowledged = total - givenUp;
        // What the line acknowledged is on its way (a loss shows as a shortfall at the end).
        waitFor([&] {
            collectUp(up);
            return up.size() >= acknowledged;
        }, 30000);
        qInfo("flood of 8 processes of another user on port %u: %d of %d acknowledged telegrams lost (%lld ms)",
              unsigned(Kx30Link::routerPort), acknowledged - up.size(), acknowledged,
              static_cast<long long>(clock.elapsed()));
        QCOMPARE(up.size(), acknowledged);
    }
};

QTEST_GUILESS_MAIN(TestBrokerFlow)
#include "tst_brokerflow.moc"
