// Port search for the comm clients of registered GUIs: first free port above the start.

#include "kx30telegrambroker.h"

#include <QHostAddress>
#include <QUdpSocket>
#include <QtTest>

#include <memory>
#include <vector>

typedef QList<int> PortList;

// Ports above the ephemeral range, so that no other socket takes them by chance.
class TestBrokerPorts : public QObject
{
    Q_OBJECT

private slots:
    void findFreePort_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<PortList>("busy");
        QTest::addColumn<int>("expected");
        QTest::newRow("next port free") << 63000 << PortList{} << 63001;
        QTest::newRow("start busy, next free") << 63000 << PortList{ 63000 } << 63001;
        QTest::newRow("next busy") << 63000 << PortList{ 63001 } << 63002;
        QTest::newRow("three busy") << 63000 << PortList{ 63001, 63002, 63003 } << 63004;
        QTest::newRow("gap") << 63000 << PortList{ 63001, 63003 } << 63002;
        QTest::newRow("65533, 65534 free") << 65533 << PortList{} << 65534;
        QTest::newRow("65533, 65534 busy: none found") << 65533 << PortList{ 65534 } << 65533;
        QTest::newRow("65534: nothing tested") << 65534 << PortList{} << 65534;
        QTest::newRow("65535: downwards") << 65535 << PortList{} << 65534;
        QTest::newRow("65535: downwards past busy") << 65535 << PortList{ 65534, 65533 } << 65532;
    }
    void findFreePort()
    {
        QFETCH(int, start);
        QFETCH(PortList, busy);
        QFETCH(int, expected);
        std::vector<std::unique_ptr<QUdpSocket>> holders;
        for (int p : busy) {
            holders.emplace_back(new QUdpSocket);
            if (!holders.back()->bind(QHostAddress(QHostAddress::LocalHost), quint16(p)))
                QSKIP("a port of this row is taken by another program");
        }
        QCOMPARE(int(kx30TelegramBroker::findFreePort(quint16(start))), expected);
    }

    void isPortFreeReleasesProbe()
    {
        QVERIFY(kx30TelegramBroker::isPortFree(63100));
        // The probe's socket is gone again: the port can be bound right away.
        QUdpSocket s;
        QVERIFY(s.bind(QHostAddress(QHostAddress::LocalHost), 63100));
        QVERIFY(!kx30TelegramBroker::isPortFree(63100));
    }
};

QTEST_GUILESS_MAIN(TestBrokerPorts)
#include "tst_brokerports.moc"
