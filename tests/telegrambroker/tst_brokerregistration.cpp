// Registration of GUI processes on the broker's local server, with the broker's serial line
// on the simulated main control's pseudo-terminal.

#include "../foreignuser.h"
#include "brokertestsupport.h"
#include "kx30commcontrol.h"
#include "kx30commlayer.h"
#include "kx30telegrambroker.h"
#include "kx30telegramclient.h"
#include "loglines.h"
#include "simlink.h"

#include <QDir>
#include <QFileInfo>
#include <QHostAddress>
#include <QLocalSocket>
#include <QNetworkDatagram>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

struct Outcome
{
    QByteArray reply;
    bool closed = false;
};

} // namespace

class TestBrokerRegistration : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    std::unique_ptr<kx30TelegramBroker> m_broker;
    QList<QLocalSocket *> m_guiSockets;  // connections of registered "GUIs", kept open

    // Connects, sends msg (nothing when empty) and waits until the broker answered or closed.
    Outcome exchange(const QByteArray &msg, QLocalSocket **keep = nullptr)
    {
        auto *s = new QLocalSocket();
        s->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
        Outcome o;
        if (!s->waitForConnected(5000)) {
            delete s;
            o.closed = true;
            return o;
        }
        if (!msg.isEmpty()) {
            s->write(msg);
            s->waitForBytesWritten(5000);
        }
        waitFor([&] { return s->bytesAvailable() >= 2 || s->state() == QLocalSocket::UnconnectedState; }, 10000);
        o.reply = s->readAll();
        // A served connection stays open; give a closing one the chance to show it.
        if (o.reply.isEmpty())
            waitFor([&] { return s->state() == QLocalSocket::UnconnectedState; }, 2000);
        o.closed = s->state() == QLocalSocket::UnconnectedState;
        if (keep) {
            *keep = s;
            m_guiSockets << s;
        } else {
            delete s;
        }
        return o;
    }

    static QByteArray registerMessage(quint8 address, quint16 port, const QByteArray &list)
    {
        QByteArray m;
        m.append(char(0x01)).append(char(address)).append(char(port >> 8)).append(char(port & 0xFF));
        return m + list;
    }
    // Writes a telegram datagram from a GUI's port to the broker and waits until its wire
    // bytes reach the main control; every wire the main control got meanwhile goes to got.
    bool reachesLine(QUdpSocket &gui, int portIn, const QByteArray &wire, char tid, QList<QByteArray> &got)
    {
        if (gui.writeDatagram(wire + tid, QHostAddress(QHostAddress::LocalHost), quint16(portIn)) <= 0)
            return false;
        return waitFor([&] { got += m_sim.takeReceivedWires(); return got.contains(wire); }, 5000);
    }

    // Waits until the GUI's port has received the datagram.
    static bool reachesGui(QUdpSocket &gui, const QByteArray &datagram)
    {
        return waitFor([&] {
            while (gui.hasPendingDatagrams())
                if (gui.receiveDatagram().data() == datagram)
                    return true;
            return false;
        }, 5000);
    }

    static int replyPort(const QByteArray &reply)
    {
        return reply.size() == 2 ? (quint8(reply.at(0)) << 8) | quint8(reply.at(1)) : -1;
    }
    kx30telegramclient *record(quint8 address) const
    {
        for (kx30telegramclient *c : m_broker->clients())
            if (c->getAddress() == address)
                return c;
        return nullptr;
    }
    int recordCount(quint8 address) const
    {
        int n = 0;
        for (kx30telegramclient *c : m_broker->clients())
            n += c->getAddress() == address;
        return n;
    }
    void removeAddress(quint8 address)
    {
        exchange(QByteArray(1, '\0') + char(address));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {}, false, false);
        QVERIFY(QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system")));
        QVERIFY(m_sim.start());
        // A silent main control keeps the configuration phase going for its three cycles.
        for (quint16 p : { 236, 424, 425 })
            m_sim.setSilent(p, true);
        m_sim.announce(0);
        m_broker.reset(new kx30TelegramBroker());
        KX30_RELAX_LINK(*m_broker);
        m_broker->setRegistrationTimeout(300);
        m_broker->setLogInterval(0);  // every garbage and registration message is checked by its line
        QCOMPARE(int(m_broker->temporaryAddress()), 200);
    }

    void cleanupTestCase()
    {
        qDeleteAll(m_guiSockets);
        m_guiSockets.clear();
        m_broker.reset();
        m_sim.stop();
    }

    // Must run first, while the configuration holds the temporary address 200.
    void temporaryAddressDuringConfiguration()
    {
        QVERIFY(m_broker->isConfiguring());
        QTest::ignoreMessage(QtWarningMsg, "could not register client with address 200");
        QTest::ignoreMessage(QtInfoMsg, "dropped a connection attempt");
        const Outcome refused = exchange(registerMessage(200, 8280, hex("00 02 06 C8")));
        QVERIFY(refused.reply.isEmpty());
        QVERIFY2(refused.closed, "a refused GUI must see its connection close, so that it retries");
        QVERIFY(!record(200));

        QVERIFY(waitFor([&] { return !m_broker->isConfiguring(); }, 10000));
        // Three request cycles went out from the temporary address, in paragraph order.
        QCOMPARE(m_sim.readCount(236), 3);
        QCOMPARE(m_sim.readCount(425), 3);
        const QList<QByteArray> wires = m_sim.takeReceivedWires();
        QVERIFY(wires.size() >= 3);
        QCOMPARE(wires.at(0), hex("08 C8 03 00 89 EC 00 CF D7"));
        QCOMPARE(wires.at(1).mid(0, 7), hex("08 C8 03 00 89 A8 01"));
        QCOMPARE(wires.at(2).mid(0, 7), hex("08 C8 03 00 89 A9 01"));

        QLocalSocket *gui = nullptr;
        const Outcome ok = exchange(registerMessage(200, 8280, hex("00 02 06 C8")), &gui);
        QVERIFY(replyPort(ok.reply) > 8280);
        QVERIFY(!ok.closed);
        QVERIFY(record(200));
        removeAddress(200);
    }

    void trafficBothWays()
    {
        QUdpSocket gui;  // the GUI's own port
        QVERIFY(gui.bind(QHostAddress(QHostAddress::LocalHost), 8280));
        QLocalSocket *conn = nullptr;
        const Outcome o = exchange(registerMessage(200, 8280, hex("00 02 06 C8")), &conn);
        const int portIn = replyPort(o.reply);
        QVERIFY(portIn > 8280);
        QVERIFY(m_broker->router().adrList().contains(hex("00 02 06 C8")));
        m_sim.takeReceivedWires();

        // GUI to main control: a unit command to the fan.
        const QByteArray down = Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xB1, hex("05 82"));
        QCOMPARE(down, hex("08 C8 03 00 B1 05 82") + down.right(2));
        QList<QByteArray> got;
        QVERIFY(reachesLine(gui, portIn, down, char(0x2A), got));

        // Main control to GUI: a unit state.
        m_sim.sendTelegram(0xC8, 0x08, 0x21, hex("05 02 00 05"), 0x33);
        const QByteArray up = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x21, hex("05 02 00 05")) + char(0x33);
        QByteArray received;
        QVERIFY(waitFor([&] {
            while (gui.hasPendingDatagrams()) {
                const QNetworkDatagram d = gui.receiveDatagram();
                if (d.data() == up)
                    received = d.data();
            }
            return !received.isEmpty();
        }, 5000));
        removeAddress(200);
    }

    void portsHeldByAnotherUser()
    {
        // The GUI (address 200, port 8280) died; another local user took its port and,
        // allowing sharing, the port the broker would pick next.
        QLocalSocket *conn = nullptr;
        ForeignUser ownPortThief, nextPortThief;
        QVERIFY(ownPortThief.holdUdpPort(8280, true));
        QVERIFY(nextPortThief.holdUdpPort(8282, true));

        // Telegrams for the GUI would go to the other user's socket: refused.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("registration for address 200 refused: port 8280 is held by another user"));
        const Outcome refused = exchange(registerMessage(200, 8280, hex("00 02 06 C8")));
        QVERIFY(refused.reply.isEmpty());
        QVERIFY(refused.closed);
        QVERIFY(!record(200));

        // The restarted GUI binds the next free port of its own and registers with it.
        QUdpSocket gui;
        QVERIFY(gui.bind(QHostAddress(QHostAddress::LocalHost), 8281, QUdpSocket::DontShareAddress));
        const Outcome ok = exchange(registerMessage(200, 8281, hex("00 02 06 C8")), &conn);
        const int portIn = replyPort(ok.reply);
        QVERIFY2(portIn > 8282, qPrintable(QString::number(portIn)));  // 8282 only looks free to a sharing probe
        QVERIFY(record(200));

        m_sim.takeReceivedWires();
        const QByteArray down = Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xB1, hex("05 82"));
        QList<QByteArray> got;
        QVERIFY(reachesLine(gui, portIn, down, char(0x2B), got));
        m_sim.sendTelegram(0xC8, 0x08, 0x21, hex("05 02 00 06"), 0x34);
        const QByteArray up = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x21, hex("05 02 00 06")) + char(0x34);
        QVERIFY(reachesGui(gui, up));
        removeAddress(200);
    }

    // Another user holds the GUI's own port and the 99 above it; the restarted GUI took a
    // port the system gave and registers with it. The broker serves it as any other: its
    // comm client sends to that port and takes telegrams from that port only.
    void systemGivenGuiPort()
    {
        if (::getuid() != 0)
            QSKIP("a process of another user needs root");
        ForeignUser holder;
        QVERIFY(holder.holdUdpPorts(8280, 100));
        QUdpSocket gui;
        QVERIFY(gui.bind(QHostAddress(QHostAddress::LocalHost), 0, QUdpSocket::DontShareAddress));
        const quint16 guiPort = gui.localPort();
        QLocalSocket *conn = nullptr;
        const Outcome ok = exchange(registerMessage(200, guiPort, hex("00 02 06 C8")), &conn);
        const int portIn = replyPort(ok.reply);
        QVERIFY2(portIn > guiPort, qPrintable(QStringLiteral("%1 for %2").arg(portIn).arg(guiPort)));
        QVERIFY(record(200));
        QCOMPARE(record(200)->getPortOut(), guiPort);

        ForeignUser forger;
        const QByteArray forged = Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xB1, hex("00 83"));
        QVERIFY(forger.floodUdp(0, quint16(portIn), forged + char(0x67)));
        m_sim.takeReceivedWires();
        const QByteArray down = Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xB1, hex("05 84"));
        QList<QByteArray> got;
        QVERIFY(reachesLine(gui, portIn, down, char(0x2D), got));
        m_sim.sendTelegram(0xC8, 0x08, 0x21, hex("05 02 00 08"), 0x36);
        const QByteArray up = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x21, hex("05 02 00 08")) + char(0x36);
        QVERIFY(reachesGui(gui, up));
        forger.stop();
        got += m_sim.takeReceivedWires();
        QVERIFY(!got.contains(forged));
        removeAddress(200);
    }

    void reRegistration()
    {
        QLocalSocket *first = nullptr;
        QLocalSocket *second = nullptr;
        const Outcome a = exchange(registerMessage(148, 8228, hex("00 02 06 94")), &first);
        const int portA = replyPort(a.reply);
        QVERIFY(portA > 8228);
        QTest::ignoreMessage(QtInfoMsg, "removed client with address 148");
        const Outcome b = exchange(registerMessage(148, 8228, hex("00 94 F2")), &second);
        const int portB = replyPort(b.reply);
        QVERIFY(portB > 8228);
        QVERIFY(portB != portA);  // the old comm client still held its port at the search
        QVERIFY(waitFor([&] { return first->state() == QLocalSocket::UnconnectedState; }));
        QCOMPARE(second->state(), QLocalSocket::ConnectedState);
        QCOMPARE(recordCount(148), 1);
        QCOMPARE(record(148)->getPortIn(), quint16(portB));
        QVERIFY(!m_broker->router().adrList().contains(hex("00 02 06 94")));
        QVERIFY(m_broker->router().adrList().contains(hex("00 94 F2")));
        QVERIFY(kx30TelegramBroker::isPortFree(quint16(portA)));  // the old comm client is gone
        removeAddress(148);
        QCOMPARE(recordCount(148), 0);
    }

    void messages_data()
    {
        QTest::addColumn<QByteArray>("msg");
        QTest::addColumn<int>("address");      // registered afterwards, -1: none
        QTest::addColumn<int>("port");         // reply, -1: no reply
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<QString>("log");      // info line the broker writes, empty: none checked
        QTest::newRow("nothing within the wait") << QByteArray() << -1 << -1 << QByteArray()
            << "^controlserver got garbage: ?$";
        QTest::newRow("00") << hex("00") << -1 << -1 << QByteArray() << "^controlserver got garbage: 00$";
        QTest::newRow("00 C8: remove, no reply") << hex("00 C8") << -1 << -1 << QByteArray() << QString();
        QTest::newRow("01 C8 1F: too short") << hex("01 C8 1F") << -1 << -1 << QByteArray()
            << "^controlserver got garbage: 01 c8 1f$";
        QTest::newRow("4 bytes: empty list") << hex("01 C9 F2 30") << 0xC9 << 62001 << QByteArray()
            << "^added client with addr 201$";
        QTest::newRow("longer: list") << hex("01 CA F2 40 00 02 06 CA") << 0xCA << 62017 << hex("00 02 06 CA")
            << "^added client with addr 202$";
        QTest::newRow("unknown first byte") << hex("02 C8 20 58") << -1 << -1 << QByteArray()
            << "^controlserver got garbage: 02 c8 20 58$";
        QTest::newRow("FF") << hex("FF FF FF FF FF") << -1 << -1 << QByteArray()
            << "^controlserver got garbage: ff ff ff ff ff$";
        QTest::newRow("port 65534: none above") << hex("01 CB FF FE") << -1 << -1 << QByteArray() << QString();
        QTest::newRow("port 65535: searched downwards") << hex("01 CC FF FF 94") << 0xCC << 65534 << hex("94")
            << "^added client with addr 204$";
    }
    void messages()
    {
        QFETCH(QByteArray, msg);
        QFETCH(int, address);
        QFETCH(int, port);
        QFETCH(QByteArray, list);
        QFETCH(QString, log);
        if (msg == hex("01 CB FF FE"))
            QTest::ignoreMessage(QtCriticalMsg, "unable to find free port");
        QTest::ignoreMessage(QtInfoMsg, "New Connection!");
        if (!log.isEmpty())
            QTest::ignoreMessage(QtInfoMsg, QRegularExpression(log, QRegularExpression::CaseInsensitiveOption));
        const int before = m_broker->clients().size();
        QLocalSocket *conn = nullptr;
        const Outcome o = exchange(msg, &conn);
        QCOMPARE(replyPort(o.reply), port);
        if (address < 0) {
            QVERIFY2(o.closed, "a message that is not served closes its connection");
            QCOMPARE(m_broker->clients().size(), before);
            return;
        }
        QVERIFY(!o.closed);
        kx30telegramclient *c = record(quint8(address));
        QVERIFY(c);
        QCOMPARE(c->getAddressList(), list);
        QCOMPARE(int(c->getPortIn()), port);
        QCOMPARE(int(c->getPortOut()), (quint8(msg.at(2)) << 8) | quint8(msg.at(3)));
        removeAddress(quint8(address));
        QVERIFY(!record(quint8(address)));
    }

    void removeMessage()
    {
        QLocalSocket *conn = nullptr;
        QVERIFY(replyPort(exchange(registerMessage(0x96, 62200, hex("96")), &conn).reply) > 0);
        // An address without a record: nothing happens.
        const int before = m_broker->clients().size();
        QVERIFY(exchange(hex("00 97")).closed);
        QCOMPARE(m_broker->clients().size(), before);
        QCOMPARE(conn->state(), QLocalSocket::ConnectedState);
        QVERIFY(exchange(hex("00 96 55 55")).closed);
        QVERIFY(!record(0x96));
        QVERIFY(waitFor([&] { return conn->state() == QLocalSocket::UnconnectedState; }));
        QVERIFY(!m_broker->router().adrList().contains(char(0x96)));
    }

    void messageInTwoPieces()
    {
        auto *s = new QLocalSocket();
        m_guiSockets << s;
        s->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
        QVERIFY(s->waitForConnected(5000));
        s->write(hex("01 98"));
        s->waitForBytesWritten(5000);
        QVERIFY(waitFor([&] { return s->state() == QLocalSocket::UnconnectedState; }));
        s->write(hex("9D 10 98"));
        QTest::qWait(100);
        QCOMPARE(s->bytesAvailable(), qint64(0));
        QVERIFY(!record(0x98));
    }

    // Bytes after a complete message in the same read become part of the list.
    void trailingBytesJoinTheList()
    {
        QLocalSocket *conn = nullptr;
        const Outcome o = exchange(registerMessage(0x99, 62300, hex("99")) + hex("01 9A 9D 6C"), &conn);
        QCOMPARE(replyPort(o.reply), 62301);
        QCOMPARE(record(0x99)->getAddressList(), hex("99 01 9A 9D 6C"));
        QVERIFY(!record(0x9A));
        removeAddress(0x99);
    }

    void busyPortAboveRequest()
    {
        QUdpSocket busy;
        QVERIFY(busy.bind(QHostAddress(QHostAddress::LocalHost), 62401));
        QLocalSocket *conn = nullptr;
        QCOMPARE(replyPort(exchange(registerMessage(0x9B, 62400, QByteArray()), &conn).reply), 62402);
        removeAddress(0x9B);
    }

    // Only the broker's own user may connect to the control server.
    void serverIsPrivate()
    {
        const QFileInfo socketFile(Kx30Local::serverPath(QStringLiteral("kx30TelegramBroker")));
        QVERIFY(socketFile.exists());
        QCOMPARE(socketFile.permissions() & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup
                                             | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther),
                 QFile::Permissions());
    }

    void severalPendingAtOnce()
    {
        QList<QLocalSocket *> socks;
        for (int i = 0; i < 3; ++i) {
            auto *s = new QLocalSocket();
            m_guiSockets << s;
            s->connectToServer(Kx30Local::serverPath(QLatin1String(kx30TelegramBroker::ServerName)));
            QVERIFY(s->waitForConnected(5000));
            s->write(registerMessage(quint8(0xA0 + i), quint16(62500 + 10 * i), QByteArray(1, char(0xA0 + i))));
            s->waitForBytesWritten(5000);
            socks << s;
        }
        QVERIFY(waitFor([&] {
            for (QLocalSocket *s : socks)
                if (s->bytesAvailable() < 2)
                    return false;
            return true;
        }));
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(replyPort(socks.at(i)->readAll()), 62501 + 10 * i);
            removeAddress(quint8(0xA0 + i));
        }
    }

    // A GUI dies: its control connection closes, and the broker releases its record and
    // its port at once. Another user who then takes the GUI's port hears nothing meant
    // for it, and one who sends to the port the broker gave it speaks for nobody.
    void deadGuiIsReleasedAtOnce()
    {
        QUdpSocket gui;
        QVERIFY(gui.bind(QHostAddress(QHostAddress::LocalHost), 8280, QUdpSocket::DontShareAddress));
        QLocalSocket *conn = nullptr;
        const int portIn = replyPort(exchange(registerMessage(200, 8280, hex("00 02 06 C8")), &conn).reply);
        QVERIFY(portIn > 8280);
        QVERIFY(record(200));
        // A second display that also listens to 0xC8 shows where telegrams for it go.
        QUdpSocket other;
        QVERIFY(other.bind(QHostAddress(QHostAddress::LocalHost), 8228, QUdpSocket::DontShareAddress));
        QLocalSocket *otherConn = nullptr;
        const int otherPortIn = replyPort(exchange(registerMessage(148, 8228, hex("00 02 06 94 C8")), &otherConn).reply);
        QVERIFY(otherPortIn > 8228);

        // The GUI process ends: its connection and its socket close.
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression("^connection for client with address 200 has died"));
        m_guiSockets.removeOne(conn);
        delete conn;
        gui.close();
        QVERIFY(waitFor([&] { return !record(200); }));
        QCOMPARE(m_broker->router().adrList(), hex("00 02 06 94 C8"));
        QVERIFY(kx30TelegramBroker::isPortFree(quint16(portIn)));

        ForeignUser listener, forger;
        QVERIFY(listener.receiveUdp(8280));
        const QByteArray forged = Kx30Sim::buildWireTelegram(0x08, 0xC8, 0xB1, hex("00 81"));
        QVERIFY(forger.floodUdp(0, quint16(portIn), forged + char(0x66)));
        m_sim.takeReceivedWires();

        // A report for the internal display reaches the registered display only.
        m_sim.sendTelegram(0xC8, 0x08, 0x21, hex("05 02 00 07"), 0x35);
        const QByteArray up = Kx30Sim::buildWireTelegram(0xC8, 0x08, 0x21, hex("05 02 00 07")) + char(0x35);
        QVERIFY(reachesGui(other, up));
        // And the registered display's telegram reaches the line, the forged ones do not.
        const QByteArray down = Kx30Sim::buildWireTelegram(0x08, 0x94, 0xB1, hex("05 82"));
        QList<QByteArray> got;
        QVERIFY(reachesLine(other, otherPortIn, down, char(0x2C), got));
        QVERIFY(!got.contains(forged));
        QCOMPARE(listener.bytesReceived(), 0);
        removeAddress(148);
    }

    // A peer that registers again and again, with a long address list: each kind of
    // registration line at most once a second, and at most 64 bytes of the list in it.
    void registrationLinesAreBounded()
    {
        m_broker->setLogInterval(1000);
        auto restore = qScopeGuard([this] { m_broker->setLogInterval(0); });
        LogLines log;
        QStringList &lines = log.lines();

        const QByteArray longList(3000, char(0x9C));
        // The comm client's line is limited process-wide: let the last one's second pass,
        // and the second that a count held back then opens when it is written.
        QTest::qWait(2100);
        QElapsedTimer clock;
        clock.start();
        int registered = 0;
        for (int n = 0; n < 20; ++n) {
            QLocalSocket *conn = nullptr;
            registered += replyPort(exchange(registerMessage(0x9C, 62700, longList), &conn).reply) > 0;
        }
        const qint64 elapsed = clock.elapsed();
        log.stop();
        QCOMPARE(registered, 20);

        const QStringList created = lines.filter(QStringLiteral("CommClient 156 created"));
        QVERIFY(!created.isEmpty());
        // 64 list bytes in hexadecimal and the full length.
        QVERIFY2(created.first().contains(QStringLiteral("9c").repeated(64) + QStringLiteral(" ... (3000 bytes)")),
                 qPrintable(created.first()));
        for (const QString &line : lines)
            QVERIFY2(line.size() < 300, qPrintable(line));
        if (elapsed < 1000) {
            QCOMPARE(lines.filter(QStringLiteral("New Connection!")).size(), 1);
            QCOMPARE(lines.filter(QStringLiteral("added client with addr 156")).size(), 1);
            QCOMPARE(lines.filter(QStringLiteral("removed client with address 156")).size(), 1);
            QCOMPARE(created.size(), 1);
        } else {
            QVERIFY(lines.filter(QStringLiteral("New Connection!")).size() <= elapsed / 1000 + 1);
        }
        removeAddress(0x9C);
    }

    // A "New Connection!" line held back to the end of its second stands for a connection
    // already made: it carries its count, so that it does not read as one more.
    void heldNewConnectionLineCarriesItsCount()
    {
        m_broker->setLogInterval(1000);
        auto restore = qScopeGuard([this] { m_broker->setLogInterval(0); });
        // Whatever an earlier case held back has had its second, and so has the second
        // that its line opened when it was written.
        QTest::qWait(2100);
        LogLines log;
        QStringList &lines = log.lines();
        QElapsedTimer clock;
        clock.start();
        for (int n = 0; n < 2; ++n) {
            QLocalSocket *conn = nullptr;
            QVERIFY(replyPort(exchange(registerMessage(0x9C, 62700, QByteArray()), &conn).reply) > 0);
        }
        const bool withinOneSecond = clock.elapsed() < 1000;
        QTRY_VERIFY_WITH_TIMEOUT(lines.filter(QStringLiteral("New Connection!")).size() == 2, 3000);
        log.stop();
        if (!withinOneSecond)
            QSKIP("the two registrations took more than a second: nothing was held back");
        QCOMPARE(lines.filter(QStringLiteral("New Connection!")),
                 QStringList({ QStringLiteral("New Connection!"),
                               QStringLiteral("New Connection! (1 times since the last report)") }));
        removeAddress(0x9C);
    }

    // Both displays registering within one second each have their line at once; garbage
    // held back within its second is written, counted, when that second ends, without
    // waiting for another message of its kind.
    void linesAreNotLostToTheLimiter()
    {
        m_broker->setLogInterval(1000);
        auto restore = qScopeGuard([this] { m_broker->setLogInterval(0); });
        LogLines log;
        QStringList &lines = log.lines();
        // Lines of earlier tests opened their kinds' seconds: let them pass (with the
        // counts they held back).
        QTest::qWait(1100);
        lines.clear();

        QElapsedTimer clock;
        clock.start();
        QLocalSocket *internal = nullptr;
        QLocalSocket *external = nullptr;
        QVERIFY(replyPort(exchange(registerMessage(0xC8, 62800, hex("C8")), &internal).reply) > 0);
        QVERIFY(replyPort(exchange(registerMessage(0x94, 62810, hex("94")), &external).reply) > 0);
        const qint64 both = clock.elapsed();
        if (both < 1000)
            QCOMPARE(lines.filter(QStringLiteral("added client with addr")),
                     QStringList({QStringLiteral("added client with addr 200"), QStringLiteral("added client with addr 148")}));

        for (int n = 0; n < 3; ++n)
            QVERIFY(exchange(hex("02 01")).closed);
        const qint64 garbageMs = clock.elapsed();
        // The second's count comes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(lines.filter(QStringLiteral("controlserver got garbage: 02 01")).size() >= 2, 5000);
        log.stop();
        const QStringList garbage = lines.filter(QStringLiteral("controlserver got garbage: 02 01"));
        if (garbageMs - both < 1000) {
            QCOMPARE(garbage.size(), 2);
            QCOMPARE(garbage.first(), QStringLiteral("controlserver got garbage: 02 01"));
            QVERIFY2(garbage.last().contains(QStringLiteral("2 messages since the last report")), qPrintable(garbage.last()));
        }
        removeAddress(0xC8);
        removeAddress(0x94);
    }

    // A socket of the system's own user put at the control server's name stands for another
    // process of the system that took the name over: the broker leaves it there (one line)
    // rather than clear it and listen again at every look. When that name is lost too, the
    // broker listens again.
    void nameTakenOverIsLeftToItsServer()
    {
        static QStringList *sink = nullptr;
        QStringList lines;
        sink = &lines;
        const QtMessageHandler previous = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &message) { *sink << message; });
        auto uninstall = qScopeGuard([previous] { qInstallMessageHandler(previous); });
        m_broker->setListenRetryInterval(50);
        auto restore = qScopeGuard([this] { m_broker->setListenRetryInterval(5000); });

        const QString name = QLatin1String(kx30TelegramBroker::ServerName);
        const QByteArray path = QFile::encodeName(Kx30Local::serverPath(name));
        const QByteArray side = QFile::encodeName(Kx30Local::serverPath(QStringLiteral("other-broker")));
        const int other = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(other >= 0);
        auto closeOther = qScopeGuard([other] { ::close(other); });
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, side.constData(), size_t(side.size()));
        ::unlink(side.constData());
        QCOMPARE(::bind(other, reinterpret_cast<sockaddr *>(&address), sizeof address), 0);
        QCOMPARE(::listen(other, 4), 0);
        struct stat own;
        QCOMPARE(::stat(side.constData(), &own), 0);
        // Put over the broker's socket in one step.
        QCOMPARE(::rename(side.constData(), path.constData()), 0);

        QTRY_COMPARE_WITH_TIMEOUT(lines.filter(QStringLiteral("taken over by another server")).size(), 1, 5000);
        // Several looks later (every 50 ms) it is still there, untouched.
        QTest::qWait(300);
        struct stat there;
        QCOMPARE(::lstat(path.constData(), &there), 0);
        QVERIFY(there.st_ino == own.st_ino && there.st_dev == own.st_dev);
        QVERIFY2(lines.filter(QStringLiteral("listening again")).isEmpty(), qPrintable(lines.join('\n')));

        // The other server ends and its name goes: the broker serves it again.
        QCOMPARE(::unlink(path.constData()), 0);
        QTRY_COMPARE_WITH_TIMEOUT(lines.filter(QStringLiteral("listening again")).size(), 1, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(::lstat(path.constData(), &there) == 0 && there.st_ino != own.st_ino, 5000);
        QLocalSocket gui;
        gui.connectToServer(QFile::decodeName(path));
        QVERIFY(gui.waitForConnected(5000));
    }

    // Runs last: the broker ends with records still registered and deletes them.
    void destructorDeletesRecords()
    {
        QLocalSocket *a = nullptr;
        QLocalSocket *b = nullptr;
        QVERIFY(replyPort(exchange(registerMessage(0xC8, 62600, hex("C8")), &a).reply) > 0);
        QVERIFY(replyPort(exchange(registerMessage(0x94, 62610, hex("94")), &b).reply) > 0);
        QVERIFY(kx30telegramclient::instanceCount() >= 2);
        m_broker.reset();
        QCOMPARE(kx30telegramclient::instanceCount(), 0);
        QVERIFY(waitFor([&] { return a->state() == QLocalSocket::UnconnectedState
                                     && b->state() == QLocalSocket::UnconnectedState; }));
        QVERIFY(kx30TelegramBroker::isPortFree(62601));
    }
};

QTEST_GUILESS_MAIN(TestBrokerRegistration)
#include "tst_brokerregistration.moc"
