// A USB stick over the whole system: the simulated main control as the device, the fake
// UDisks2 on a private bus, the broker and both GUIs. With the service menu open on the
// videos page of the external display, a stick added to the fake UDisks2 is mounted and
// announced by the broker, its media land on the SD card, and after the GUI's echo the
// broker unmounts it. Announced while another page is shown, the stick stays mounted.
#include "systemharness.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kInternalLanguageRead = "08 C8 03 00 89 41 01";
const QString kExternalLanguageRead = "08 94 03 00 89 41 01";

SystemHarness::Paths paths()
{
    return {KX30_SIM, KX30_BROKER, KX30_FAKES, KX30_PROGRAM, KX30_PROBE_PLUGINS,
            KX30_SOURCE_DIR "/tests/dbus/system-bus.conf.in"};
}

// The fake UDisks2's control interface on the harness's bus.
class FakeControl
{
public:
    explicit FakeControl(const QString& address)
        : m_bus(QDBusConnection::connectToBus(address, QStringLiteral("fakecontrol")))
    {
    }
    ~FakeControl() { QDBusConnection::disconnectFromBus(QStringLiteral("fakecontrol")); }

    bool connected() const { return m_bus.isConnected(); }

    QVariant call(const QString& method, const QVariantList& args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(QStringLiteral("org.kx30.FakeDBus"),
                                                        QStringLiteral("/org/kx30/FakeControl"),
                                                        QStringLiteral("org.kx30.FakeControl"), method);
        m.setArguments(args);
        const QDBusMessage reply = m_bus.call(m, QDBus::Block, 10000);
        return reply.arguments().value(0);
    }

    // A stick with files "name=content", mounted by whoever calls Mount, announced at once.
    QString addStick(const QString& name, const QStringList& files)
    {
        return call(QStringLiteral("AddFilesystem"), {name, QString(), files, false, true}).toString();
    }

    bool isMounted(const QString& objectPath) { return call(QStringLiteral("IsMounted"), {objectPath}).toBool(); }

    QStringList callsOf(const QString& member)
    {
        QStringList out;
        for (const QString& c : call(QStringLiteral("Calls")).toStringList())
            if (c.section(QLatin1Char(' '), 0, 0) == member)
                out << c;
        return out;
    }

private:
    QDBusConnection m_bus;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

} // namespace

class VideosUsbEndToEndTest : public QObject
{
    Q_OBJECT

private slots:
    void stickIsCopiedAndReleased();

private:
    bool reachesLine(SystemHarness& system, const QString& role, const QString& wire)
    {
        for (int i = 0; i < 40; ++i) {
            system.probe(role, "call kx30TelegramManager.requestLanguage");
            if (system.waitForSim(wire, 500))
                return true;
        }
        return false;
    }

    static bool waitFor(const std::function<bool()>& condition, int timeoutMs)
    {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < timeoutMs) {
            if (condition())
                return true;
            SystemHarness::pump(50);
        }
        return condition();
    }
};

void VideosUsbEndToEndTest::stickIsCopiedAndReleased()
{
    // The desktop's folders below media/ stand in for the SD card and the sticks, as in
    // the desktop run.
    qputenv("KX30_DEMO_MOUNTS", "1");
    QTemporaryDir base;
    QVERIFY(base.isValid());
    SystemHarness system(base.path(), paths());
    const auto logs = keepLogsOnFailure(base);
    const QString sdRoot = system.root() + "/media/sd_card";
    QVERIFY(QDir().mkpath(sdRoot));

    QVERIFY2(system.startBus(), qPrintable(system.error()));
    FakeControl fake(system.environment().value("DBUS_SYSTEM_BUS_ADDRESS"));
    QVERIFY(fake.connected());
    QVERIFY2(system.startSim({"--device", "--report-interval", "0"}), qPrintable(system.error()));
    QVERIFY2(system.startBroker(), qPrintable(system.error()));
    QVERIFY(system.startGui("internal") > 0);
    QVERIFY(system.startGui("external") > 0);
    QVERIFY(reachesLine(system, "internal", kInternalLanguageRead));
    QVERIFY(reachesLine(system, "external", kExternalLanguageRead));
    system.simCommand("report");
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "StartView.qml", 20000));
    QVERIFY(system.waitForProbe("external", "get appState.currentScreen", "StartViewExtern.qml", 20000));

    // Before the service menu is open nobody takes a stick: the broker mounts it, finds
    // no listener and leaves it mounted.
    const QString early = fake.addStick("early", {"early.png=picture"});
    QVERIFY(waitFor([&] { return fake.isMounted(early); }, 10000));
    QTest::qWait(500);
    QVERIFY(fake.isMounted(early));
    QCOMPARE(QDir(sdRoot).entryList(QDir::Files), QStringList());

    // Into the service menu with the default code on the internal display; it opens on
    // both displays.
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.requestMasterCode"));
    QVERIFY(system.probeOk("internal", "call kx30TelegramManager.setIsPsmLoginView 1"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/LoginView.qml", 10000));
    QVERIFY(system.waitForProbe("internal", "get kx30TelegramManager.masterCode", "9163", 10000));
    for (const QChar key : QStringLiteral("9163"))
        QVERIFY(system.probeOk("internal", QStringLiteral("call #hexKey%1.clicked").arg(key)));
    QVERIFY(system.probeOk("internal", "call #hexKeypadConfirm.clicked"));
    QVERIFY(system.waitForProbe("internal", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));
    QVERIFY(system.waitForProbe("external", "get appState.currentScreen", "../qml-psm/MainView.qml", 10000));

    // A stick announced while another page is shown is taken but not copied, and stays
    // mounted (the copy starts only from the videos page).
    const QString elsewhere = fake.addStick("elsewhere", {"other.mp4=video"});
    QVERIFY(waitFor([&] { return fake.isMounted(elsewhere); }, 10000));
    QTest::qWait(1000);
    QVERIFY(fake.isMounted(elsewhere));
    QCOMPARE(QDir(sdRoot).entryList(QDir::Files), QStringList());

    // The videos page of the external display.
    QVERIFY(system.probeOk("external", "call #psmNav_videos.clicked"));
    QVERIFY(system.waitForProbe("external", "get #videosAndPicturesView.depth", "1", 10000));
    QCOMPARE(system.probe("external", "get #modalDialog.opened"), QString("false"));

    fake.call("ClearCalls");
    const QString stick = fake.addStick("sdc1", {"clip.mp4=video bytes", "still.png=picture bytes",
                                                 "notes.txt=not a medium"});
    QVERIFY(!stick.isEmpty());
    // Mounted and announced; the media are copied onto the card, each under a number of
    // its own; other files stay on the stick.
    QVERIFY2(waitFor([&] { return QDir(sdRoot).entryList(QDir::Files).size() == 2; }, 20000),
             qPrintable(QDir(sdRoot).entryList(QDir::Files).join(", ")));
    const QStringList copied = QDir(sdRoot).entryList(QDir::Files, QDir::Name);
    QVERIFY2(copied == (QStringList{"0001clip.mp4", "0002still.png"})
                 || copied == (QStringList{"0001still.png", "0002clip.mp4"}),
             qPrintable(copied.join(", ")));
    for (const QString& name : copied)
        QCOMPARE(readFile(sdRoot + "/" + name),
                 name.endsWith(".mp4") ? QByteArray("video bytes") : QByteArray("picture bytes"));

    // The echo reaches the broker, which unmounts the stick through UDisks2.
    QVERIFY(waitFor([&] { return !fake.isMounted(stick); }, 20000));
    QVERIFY(!fake.callsOf("Unmount").isEmpty());
    QVERIFY2(fake.callsOf("Unmount").first().contains(stick), qPrintable(fake.callsOf("Unmount").join("; ")));
    QVERIFY(system.waitForProbe("external", "get #modalDialog.opened", "false", 10000));
    // The sticks announced earlier are still mounted; the page is still usable.
    QVERIFY(fake.isMounted(early));
    QVERIFY(fake.isMounted(elsewhere));
    QCOMPARE(system.probe("external", "get #videosAndPicturesView.depth"), QString("1"));
}

QTEST_GUILESS_MAIN(VideosUsbEndToEndTest)
#include "tst_videosusbendtoend.moc"
