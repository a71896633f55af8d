// Boot-partition mounter against the fake UDisks2 on a private system bus.

#include "brokertestsupport.h"
#include "kx30bootpartmounter.h"

#include <QElapsedTimer>
#include <QtTest>

namespace {
// The mounter has to match this partition UUID exactly; uuidMatch feeds it near misses in upper
// case and with one digit too many.
const QString kUuid = QStringLiteral("0cc66cc0-01");
const QString kBlocks = QStringLiteral("/org/freedesktop/UDisks2/block_devices/");
}

// Each test describes partitions to the fake, runs a mounter as a local object, and checks both
// its answers and the calls the fake recorded. The mounter's destructor makes D-Bus calls of its
// own, so where the object goes out of scope decides whether those calls are in the list being
// compared.
class TestBrokerMounter : public QObject
{
    Q_OBJECT

private:
    FakeBus m_bus;

    // Cuts each recorded call to its first two space-separated fields, the method and the object
    // path. "Unmount <path> {}" becomes "Unmount <path>", so comparisons made with it say nothing
    // about arguments.
    QStringList members()
    {
        QStringList out;
        for (const QString &c : m_bus.calls())
            out << c.section(QLatin1Char(' '), 0, 1);
        return out;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_bus.start({ QStringLiteral("--udisks2") }));
    }
    // Runs before each test. If the restart fails, QVERIFY leaves this function before the reset,
    // and Qt Test skips the test.
    void init()
    {
        // noUDisks2OnTheBus stops the fake, so a test placed after it would still get a running
        // one.
        if (!m_bus.isRunning())
            QVERIFY(m_bus.start({ QStringLiteral("--udisks2") }));
        m_bus.reset();
    }

    void notMounted()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("mmcblk0p1"), kUuid, { QStringLiteral("lcdenv=x=1") },
                                                false, false);
        // A decoy whose UUID differs only in the last digit; the check of objectPath() shows that
        // it is not taken.
        m_bus.addFilesystem(QStringLiteral("mmcblk0p2"), QStringLiteral("0cc66cc0-02"), {}, false, false);
        const QString dir = m_bus.storageDir(obj);
        {
            kx30BootPartMounter m;
            QVERIFY(m.mount());
            QCOMPARE(m.objectPath(), obj);
            QCOMPARE(m.rootPath(), dir);
            QVERIFY(m_bus.isMounted(obj));
            m.unmount();
            QVERIFY(!m_bus.isMounted(obj));
        }
        // The complete list pins the order: one listing, one look at the mount points, then Mount.
        // No second Get follows Mount, so rootPath() was filled without asking again. The explicit
        // unmount() does not look first either; only the destructor does.
        QCOMPARE(m_bus.calls(), QStringList({
            QStringLiteral("GetManagedObjects /org/freedesktop/UDisks2"),
            QStringLiteral("Get ") + obj + QStringLiteral(" org.freedesktop.UDisks2.Filesystem MountPoints"),
            QStringLiteral("Mount ") + obj + QStringLiteral(" {}"),
            QStringLiteral("Unmount ") + obj + QStringLiteral(" {}"),
            // The destructor looks once more and finds nothing to unmount.
            QStringLiteral("Get ") + obj + QStringLiteral(" org.freedesktop.UDisks2.Filesystem MountPoints"),
        }));
    }

    void alreadyMounted()
    {
        // Starts out mounted, so the first Get already supplies the mount point that rootPath()
        // returns.
        const QString obj = m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, true, false);
        {
            kx30BootPartMounter m;
            QVERIFY(m.mount());
            QCOMPARE(m.rootPath(), m_bus.storageDir(obj));
        }
        // No Mount; the destructor unmounts all the same.
        QCOMPARE(members(), QStringList({ QStringLiteral("GetManagedObjects /org/freedesktop/UDisks2"),
                                          QStringLiteral("Get ") + obj, QStringLiteral("Get ") + obj,
                                          QStringLiteral("Unmount ") + obj }));
        QVERIFY(!m_bus.isMounted(obj));
    }

    // The lists names, uuids and drives run in parallel: entry i of each describes the same
    // partition.
    void uuidMatch_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("uuids");
        QTest::addColumn<QString>("expected");  // name of the chosen object, empty: none
        // Per name, its drive: "board" (fixed, on the board's bus), "stick" (removable, USB),
        // "usbdisk" (fixed, USB); empty: the fake's default (removable, no bus).
        QTest::addColumn<QStringList>("drives");
        QTest::newRow("upper case is another UUID") << QStringList{ "a" } << QStringList{ "0CC66CC0-01" } << QString()
                                                    << QStringList{ "" };
        QTest::newRow("no partition at all") << QStringList{ "a" } << QStringList{ "" } << QString() << QStringList{ "" };
        // The value begins with the wanted UUID and has one more digit, so a comparison by prefix
        // would wrongly accept it.
        QTest::newRow("prefix only") << QStringList{ "a" } << QStringList{ "0cc66cc0-011" } << QString()
                                     << QStringList{ "" };
        // sdz1 is added first but sorts after mmcblk0p1, so the row tells path order from the
        // order of adding. Both drives are alike, which leaves the path to decide.
        QTest::newRow("two carry it: last path wins") << QStringList{ "sdz1", "mmcblk0p1" }
                                                       << QStringList{ kUuid, kUuid } << "sdz1" << QStringList{ "", "" };
        // By path alone sdz1 would win; the drive must count before the path.
        QTest::newRow("a stick sorting after the board's partition loses")
            << QStringList{ "mmcblk0p1", "sdz1" } << QStringList{ kUuid, kUuid } << "mmcblk0p1"
            << QStringList{ "board", "stick" };
        // This disk is not removable, so the removable flag alone could not rule it out; its bus
        // has to be considered too.
        QTest::newRow("a fixed USB disk loses too")
            << QStringList{ "mmcblk0p1", "sdz1" } << QStringList{ kUuid, kUuid } << "mmcblk0p1"
            << QStringList{ "board", "usbdisk" };
        // The USB stick drops out although its path sorts last, then mmcblk1p1 beats mmcblk0p1 by
        // path.
        QTest::newRow("two on the board: last path wins")
            << QStringList{ "mmcblk0p1", "mmcblk1p1", "sdz1" } << QStringList{ kUuid, kUuid, kUuid } << "mmcblk1p1"
            << QStringList{ "board", "board", "stick" };
        QTest::newRow("only sticks: still found, last path wins")
            << QStringList{ "sdy1", "sdz1" } << QStringList{ kUuid, kUuid } << "sdz1" << QStringList{ "stick", "stick" };
    }
    void uuidMatch()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, uuids);
        QFETCH(QString, expected);
        QFETCH(QStringList, drives);
        for (int i = 0; i < names.size(); ++i) {
            const QString obj = m_bus.addFilesystem(names.at(i), uuids.at(i), {}, false, false);
            // value() gives an empty string past the end of the list, which leaves the fake's
            // default drive in place.
            const QString drive = drives.value(i);
            if (drive == QLatin1String("board"))
                m_bus.control(QStringLiteral("SetDrive"), { obj, false, QStringLiteral("sdio") });
            else if (drive == QLatin1String("stick"))
                m_bus.control(QStringLiteral("SetDrive"), { obj, true, QStringLiteral("usb") });
            else if (drive == QLatin1String("usbdisk"))
                m_bus.control(QStringLiteral("SetDrive"), { obj, false, QStringLiteral("usb") });
        }
        // From here on the record holds just what the mounter causes.
        m_bus.clearCalls();
        // An expected message that never arrives fails the test. This condition works because
        // every row with several names gives all of them the wanted UUID; a row mixing in another
        // UUID would need a different one.
        if (names.size() > 1)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("several partitions")));
        if (expected.isEmpty())
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no partition with the UUID")));
        {
            kx30BootPartMounter m;
            QCOMPARE(m.mount(), !expected.isEmpty());
            QCOMPARE(m.objectPath(), expected.isEmpty() ? QString() : kBlocks + expected);
        }
        if (expected.isEmpty()) {
            // Nothing to talk to: no call on an empty object path, also not from the destructor.
            QCOMPARE(members(), QStringList({ QStringLiteral("GetManagedObjects /org/freedesktop/UDisks2") }));
        } else {
            // Exactly one Mount, on the chosen partition; the losing candidates are left alone.
            QCOMPARE(m_bus.callsOf(QStringLiteral("Mount")),
                     QStringList({ QStringLiteral("Mount ") + kBlocks + expected + QStringLiteral(" {}") }));
        }
    }

    void mountPointWithBytesAfterZero()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, false, false);
        // The explicit size is needed because QByteArray would otherwise stop at the zero byte. 15
        // bytes of path, the zero and 14 bytes after it make 30; only the first 15 may show up in
        // rootPath().
        m_bus.setMountPointRaw(obj, QByteArray("/run/media/boot\0/garbage/after", 30));
        kx30BootPartMounter m;
        QVERIFY(m.mount());
        QCOMPARE(m.rootPath(), QStringLiteral("/run/media/boot"));
        QVERIFY(m_bus.callsOf(QStringLiteral("Mount")).isEmpty());
    }

    void mountFails()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, false, false);
        m_bus.failNext(QStringLiteral("Mount"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("injected failure of Mount")));
        kx30BootPartMounter m;
        QVERIFY(!m.mount());
        QVERIFY(m.rootPath().isEmpty());
        QVERIFY(!m_bus.isMounted(obj));
        // Nothing was mounted, so nothing is unmounted.
        m.unmount();
        // The mounter lives until the end of the function, so this covers the explicit unmount()
        // and not the destructor.
        QVERIFY(m_bus.callsOf(QStringLiteral("Unmount")).isEmpty());
    }

    // A failed look at the mount points still tries to mount.
    void getFails()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, false, false);
        // Hits the look that mount() takes before mounting. The partition starts unmounted, so the
        // path checked below comes from the Mount that follows.
        m_bus.failNext(QStringLiteral("Get"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("injected failure of Get")));
        kx30BootPartMounter m;
        QVERIFY(m.mount());
        QCOMPARE(m.rootPath(), m_bus.storageDir(obj));
    }

    void listingFails()
    {
        m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, false, false);
        m_bus.failNext(QStringLiteral("GetManagedObjects"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not list UDisks2 objects")));
        // A failed listing ends like an empty one: both warnings must appear, and mount() returns
        // false.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no partition with the UUID")));
        kx30BootPartMounter m;
        QVERIFY(!m.mount());
        QVERIFY(m_bus.callsOf(QStringLiteral("Mount")).isEmpty());
    }

    void unmountFailsIsLogged()
    {
        const QString obj = m_bus.addFilesystem(QStringLiteral("boot"), kUuid, {}, false, false);
        kx30BootPartMounter m;
        QVERIFY(m.mount());
        // Set after mount() has succeeded, so that the failure meets the unmount() below.
        m_bus.failNext(QStringLiteral("Unmount"));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not unmount the boot partition")));
        m.unmount();
        QVERIFY(m_bus.isMounted(obj));
        // The destructor sees it still mounted and tries again.
    }

    // Runs last: stops the fake. The calls fail at once instead of waiting for a reply.
    void noUDisks2OnTheBus()
    {
        m_bus.stop();
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("could not list UDisks2 objects")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("no partition with the UUID")));
        QElapsedTimer t;
        t.start();
        kx30BootPartMounter m;
        QVERIFY(!m.mount());
        // The default D-Bus reply timeout is about 25 seconds, so a single call waiting it out
        // would exceed this limit of 10.
        QVERIFY2(t.elapsed() < 10000, "waited for a service that is not there");
    }
};

// Runs the test slots in the order of their declaration, which is what keeps noUDisks2OnTheBus
// last. A QCoreApplication is enough here, so no display is needed.
QTEST_GUILESS_MAIN(TestBrokerMounter)
#include "tst_brokermounter.moc"
