// Many registrations and stick events in one broker: afterwards the process holds the same
// open files and the same number of objects as before.

#include "brokertestsupport.h"
#include "kx30commlayer.h"
#include "kx30telegrambroker.h"
#include "kx30telegramclient.h"
#include "kx30usbhandler.h"

#include <QDir>
#include <QLocalSocket>
#include <QMap>
#include <QtTest>

#include <memory>

// Compares open files, live QObjects and client records before and after heavy traffic, to catch
// anything the broker keeps for good. One broker runs against a simulated bus and link and serves
// both local-socket registrations and stick announcements. The baseline is taken only after one
// warm-up of each kind followed by removeAll() and settle(), and the final counts follow the same
// two calls, so both are read in the same idle state. m_gui owns the client sockets that keep
// registrations open.
class TestBrokerStress : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    std::unique_ptr<kx30TelegramBroker> m_broker;
    std::unique_ptr<RecordingServer> m_external;
    // Owns its sockets: an entry leaves through take() followed by delete, in send() or
    // removeAll().
    QMap<int, QLocalSocket *> m_gui;  // open registration per address
    QStringList m_sticks;

    // Sends one message; returns the reply port or -1. A registered connection is kept.
    int send(const QByteArray &msg, int address)
    {
        // A negative address marks a one-shot message: the socket is deleted and -1 returned,
        // whatever the reply. Otherwise a two-byte reply moves the socket into m_gui, which keeps
        // the registration open.
        auto *s = new QLocalSocket();
        s->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
        if (!s->waitForConnected(5000)) {
            delete s;
            return -1;
        }
        s->write(msg);
        s->waitForBytesWritten(5000);
        // Ends on a full reply or on a close by the broker, so a refused message need not use up
        // the 10 s.
        waitFor([&] { return s->bytesAvailable() >= 2 || s->state() == QLocalSocket::UnconnectedState; }, 10000);
        const QByteArray reply = s->readAll();
        if (reply.size() != 2 || address < 0) {
            delete s;
            return -1;
        }
        delete m_gui.take(address);  // the broker closed the older registration
        m_gui.insert(address, s);
        // The port comes high byte first: F0 3C gives 61500. The quint8 casts stop bytes above 7F
        // from being sign-extended where char is signed.
        return (quint8(reply.at(0)) << 8) | quint8(reply.at(1));
    }
    static QByteArray reg(int address, int port, const QByteArray &list)
    {
        // Layout is type 1, address, port high byte, port low byte, then the list. Address 0xB0
        // with port 61500 starts 01 B0 F0 3C.
        QByteArray m;
        m.append(char(1)).append(char(address)).append(char(port >> 8)).append(char(port & 0xFF));
        return m + list;
    }

    bool stickEvent(const QString &obj)
    {
        // Read anew for each event, so the check is for exactly one more connection, whatever
        // earlier events left behind.
        const int before = m_external->connectionCount();
        m_bus.announce(obj);
        // Three stages in order: the external server gets its connection, the stick is unmounted,
        // the handler has no connection left. A stage that times out skips the later ones.
        const bool ok = waitFor([&] { return m_external->connectionCount() == before + 1; })
                && waitFor([&] { return !m_bus.isMounted(obj); })
                && waitFor([&] { return kx30UsbHandler::instance()->connectionCount() == 0; });
        m_external->dropConnections();
        return ok;
    }

    void settle()
    {
        // Counts of log lines held back within their second are written by timers (objects
        // until they fire): let them fire, so that they are not taken for a leak.
        waitFor([] { return Kx30Link::LogLimiter::pendingTimers() == 0; }, 5000);
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            // processEvents() alone does not carry out deleteLater() requests posted at this loop
            // level, so they are sent explicitly. Several rounds catch deletions that themselves
            // post further events.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }

    void removeAll()
    {
        // keys() returns a copy, so taking entries out of m_gui inside the loop is harmless.
        const QList<int> addresses = m_gui.keys();
        for (int a : addresses) {
            // The removal, type 0 plus the address, travels over its own short-lived connection;
            // the registered socket is closed only afterwards.
            send(QByteArray(1, '\0') + char(a), -1);
            delete m_gui.take(a);
        }
    }

private slots:
    void initTestCase()
    {
        liveObjectCount();  // starts counting
        QVERIFY(m_bus.start());
        // Not added to m_sticks, so stickEvent() never announces this one.
        m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
        for (int i = 0; i < 20; ++i)
            m_sticks << m_bus.addFilesystem(QStringLiteral("stick%1").arg(i), QString(),
                                            { QStringLiteral("1001_video.mp4") }, false, false);
        QVERIFY(QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system")));
        QVERIFY(m_sim.start());
        m_sim.setParagraph(236, QByteArray(1, 1));
        m_sim.setParagraph(424, QByteArray(1, 100));
        m_sim.setParagraph(425, QByteArray(1, 1));
        m_sim.announce(1);
        m_broker.reset(new kx30TelegramBroker());
        KX30_RELAX_LINK(*m_broker);
        QVERIFY(m_broker->router().isLayerRunning());
        // Registrations start only once the broker has finished configuring itself against the
        // simulator.
        QVERIFY(waitFor([&] { return !m_broker->isConfiguring(); }, 15000));
        m_external.reset(new RecordingServer(QLatin1String(kx30UsbHandler::ExternalUsbNotify)));
        m_external->setEchoMode(RecordingServer::EchoExact);
        QVERIFY(m_external->listen());
        kx30UsbHandler::instance();
    }

    void cleanupTestCase()
    {
        // Needs the broker still running, since each removal is a message to it; hence before the
        // resets.
        removeAll();
        kx30UsbHandler::destroyInstance();
        m_external.reset();
        m_broker.reset();
        m_sim.stop();
    }

    void registrationsAndSticks()
    {
        // Warm up once, so that what is created on first use is there before counting.
        QVERIFY(send(reg(0xB0, 61500, QByteArray(1, char(0xB0))), 0xB0) > 0);
        QVERIFY(stickEvent(m_sticks.first()));
        removeAll();
        settle();

        const int fds = openFileCount();
        const int objects = liveObjectCount();
        const int records = kx30telegramclient::instanceCount();

        int registered = 0;
        for (int i = 0; i < 500; ++i) {
            const int address = 0xB0 + (i % 10);
            // Each block of 25 rounds holds three bad messages and 22 valid registrations, so
            // refused input is mixed with normal traffic on the same broker.
            switch (i % 25) {
            case 7:
                send(QByteArray::fromHex("01C81F"), -1);            // too short
                break;
            case 13:
                send(reg(address, 65534, QByteArray()), -1);        // no port above
                break;
            case 19:
                send(QByteArray::fromHex("0299"), -1);              // unknown message
                break;
            default:
                if (send(reg(address, 61500 + 20 * (i % 10), QByteArray::fromHex("0002") + char(address)), address) > 0)
                    ++registered;
            }
        }
        // 500 rounds are 20 blocks of 25 with three refusals each: 500 - 60 = 440.
        QCOMPARE(registered, 500 - 3 * 20);
        // Every address is still open here: round 494 sends the unknown message instead of
        // registering 0xB4, but that address was registered in round 484.
        QCOMPARE(m_broker->clients().size(), 10);  // re-registrations replaced the old records

        // The ten registrations stay open meanwhile. With 20 sticks, each one is announced ten
        // times.
        for (int i = 0; i < 200; ++i)
            QVERIFY2(stickEvent(m_sticks.at(i % m_sticks.size())), qPrintable(QStringLiteral("stick event %1").arg(i)));

        removeAll();
        settle();
        QCOMPARE(m_broker->clients().size(), 0);
        QCOMPARE(m_broker->router().adrList(), QByteArray());
        QCOMPARE(kx30telegramclient::instanceCount(), records);
        QCOMPARE(kx30UsbHandlerConnection::instanceCount(), 0);
        QCOMPARE(openFileCount(), fds);
        QCOMPARE(liveObjectCount(), objects);
    }
};

QTEST_GUILESS_MAIN(TestBrokerStress)
#include "tst_brokerstress.moc"
