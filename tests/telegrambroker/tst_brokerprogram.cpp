// The kx30-telegrambroker program as started by its unit: simulated main control on the
// pseudo-terminal, fake UDisks2 and systemd on the private bus.

#include "brokertestsupport.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSettings>
#include <QtTest>

class TestBrokerProgram : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;
    SimHarness m_sim;
    QProcess m_broker;
    QByteArray m_log;

    bool logContains(const QByteArray &text, int timeoutMs = 10000)
    {
        return waitFor([&] {
            m_log += m_broker.readAll();
            return m_log.contains(text);
        }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start());
        QVERIFY(QDir().mkpath(qEnvironmentVariable("KX30_SYSROOT") + QStringLiteral("/lib/systemd/system")));
        QVERIFY(m_sim.start());
    }

    void cleanupTestCase()
    {
        if (m_broker.state() != QProcess::NotRunning) {
            m_broker.terminate();
            if (!m_broker.waitForFinished(5000))
                m_broker.kill();
            m_broker.waitForFinished(5000);
        }
        m_sim.stop();
    }

    void startsConfiguresAndServes()
    {
        const QString boot = m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), QStringLiteral("0cc66cc0-01"), {},
                                                 false, false);
        m_sim.setParagraph(236, QByteArray(1, 0));
        m_sim.setParagraph(424, QByteArray(1, 1));
        m_sim.setParagraph(425, QByteArray(1, 101));
        m_sim.announce(1);

        m_broker.setProcessChannelMode(QProcess::MergedChannels);
        m_broker.start(QStringLiteral(KX30_BROKER_PROGRAM), QStringList());
        QVERIFY(m_broker.waitForStarted(10000));
        QVERIFY2(logContains("Broker listening"), m_log.constData());
        QVERIFY(logContains("using 148 as temporary address"));

        // A missing lcdenv always differs: the configuration ends with new settings and one
        // reboot request. (Its values are checked where the link's windows can be widened.)
        QVERIFY2(waitFor([&] { return !m_bus.callsOf(QStringLiteral("Reboot")).isEmpty(); }, 15000), m_log.constData());
        QSettings env(m_bus.storageDir(boot) + QStringLiteral("/lcdenv"), QSettings::IniFormat);
        QVERIFY(env.value(QStringLiteral("displayVariant")).toInt() != 0);
        QVERIFY(QFile::exists(qEnvironmentVariable("KX30_SYSROOT")
                              + QStringLiteral("/lib/systemd/system/kx30-external.service")));
        QVERIFY(waitFor([&] { return !m_bus.isMounted(boot); }));

        // The external display registers once the temporary address is free again.
        QByteArray reply;
        QLocalSocket gui;
        QVERIFY(waitFor([&] {
            if (gui.state() != QLocalSocket::ConnectedState) {
                gui.abort();
                gui.connectToServer(QStringLiteral("kx30TelegramBroker"));
                if (!gui.waitForConnected(1000))
                    return false;
                gui.write(QByteArray::fromHex("01942024009406"));
                gui.waitForBytesWritten(1000);
            }
            reply += gui.readAll();
            return reply.size() == 2;
        }, 15000));
        QVERIFY(((quint8(reply.at(0)) << 8) | quint8(reply.at(1))) > 0x2024);

        // A stick: mounted, announced to the external display, released by the echo.
        RecordingServer external(QStringLiteral("kx30GuiExternalUsbNotify"));
        external.setEchoMode(RecordingServer::EchoExact);
        QVERIFY(external.listen());
        const QString stick = m_bus.addFilesystem(QStringLiteral("sdb1"), QString(), {}, false, true);
        QVERIFY2(waitFor([&] { return external.received() == QStringList{ m_bus.storageDir(stick) }; }),
                 m_log.constData());
        QVERIFY(waitFor([&] { return !m_bus.isMounted(stick) && !m_bus.callsOf(QStringLiteral("Unmount")).isEmpty(); }));
        QCOMPARE(m_broker.state(), QProcess::Running);
    }
};

QTEST_GUILESS_MAIN(TestBrokerProgram)
#include "tst_brokerprogram.moc"
