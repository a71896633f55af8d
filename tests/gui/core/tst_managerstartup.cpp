// Unit-status sequences and the start-up request timer. Both depend on the manager's
// state from its creation on, so every case runs in a fresh child process of this
// program ("--scenario <name> <argument>") that prints what was sent.
#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>
#include <QTimer>
#include <QtTest>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30telegrammanager.h"
#include "tst_managersupport.h"

using namespace managertest;

namespace {

QString describe(const Sent &s)
{
    return QStringLiteral("%1 %2 %3")
        .arg(s.receiver, 2, 16, QLatin1Char('0'))
        .arg(s.command, 2, 16, QLatin1Char('0'))
        .arg(QString::fromLatin1(s.data.toHex(' ')))
        .trimmed();
}

void runFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

// Steps like "3T,4T,4T,3T": bit number and T (set) or F (clear).
int unitStatusScenario(const QString &steps)
{
    QTextStream out(stdout);
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    SentRecorder recorder(manager);
    bool first = true;
    for (const QString &step : steps.split(QLatin1Char(','))) {
        const uint16_t bit = uint16_t(step.left(step.size() - 1).toUInt());
        manager->sendUnitStatusTelegram(bit, step.endsWith(QLatin1Char('T')));
        const QList<Sent> sent = recorder.take();
        if (sent.isEmpty()) {
            out << "-\n";
            continue;
        }
        for (const Sent &s : sent) {
            if (first)
                out << "firstid " << s.id << "\n";
            first = false;
            out << describe(s) << "\n";
        }
    }
    out << "status " << QString::number(manager->unitStatus(), 16) << "\n";
    return 0;
}

int startupScenario()
{
    QTextStream out(stdout);
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    ApplicationController *app = ApplicationController::getInstance();
    SentRecorder recorder(manager);
    auto dump = [&](const char *phase) {
        out << "phase " << phase << "\n";
        for (const Sent &s : recorder.take())
            out << describe(s) << "\n";
    };

    // A registration at the broker while starting: the start-up requests once more.
    manager->onBrokerRegistered();
    dump("registered-while-starting");

    // Nothing reported: the start-up data are asked for again, at most once per interval.
    manager->setStartupAskInterval(400);
    runFor(1100);
    dump("nothing-known");

    app->setProgramCount(3);
    runFor(600);
    dump("program-count-only");

    app->setTanningProgram(EnumProviderClass::PROGRAM_SENSITIVE);
    app->setDeviceType(EnumProviderClass::DEVICE_TYPE_TAVOLI);
    app->setLanguage(EnumProviderClass::GERMAN);
    app->setVelnixValid(EnumProviderClass::VELNIX_NOT_VALID);
    runFor(1100);
    // The state machine is not running yet: a setup report changes nothing.
    emit app->goToSetupState();
    runFor(50);
    dump("variant-missing");

    app->setCustomerVariant(EnumProviderClass::CUSTOMER_VARIANT_NONE);
    runFor(500);
    dump("complete");

    runFor(800);
    dump("after");

    // A registration after the start (the broker restarted): the requests again, but the
    // display is ready now.
    manager->onBrokerRegistered();
    dump("registered-after-start");

    int requestTimers = 0;
    for (QTimer *timer : manager->findChildren<QTimer *>()) {
        if (timer->interval() == 200)
            ++requestTimers;
    }
    out << "requesttimers " << requestTimers << "\n";

    // The state machine runs now: entering the setup state logs in and refreshes.
    emit app->goToSetupState();
    runFor(100);
    dump("setup");
    out << "loggedin " << (manager->isLoggedInPsm() ? 1 : 0) << "\n";
    out.flush();
    return 0;
}

} // namespace

class TestManagerStartup : public QObject
{
    Q_OBJECT

    static QStringList runScenario(const QString &name, const QString &argument = QString())
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--scenario"), name, argument});
        if (!child.waitForFinished(30000)) {
            child.kill();
            child.waitForFinished();
            qWarning() << "scenario did not finish";
            return {};
        }
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            qWarning() << "scenario failed:" << child.readAllStandardError().right(2000);
            return {};
        }
        return QString::fromLatin1(child.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    static QStringList section(const QStringList &lines, const QString &phase)
    {
        QStringList out;
        bool inside = false;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("phase "))) {
                inside = line == QLatin1String("phase ") + phase;
                continue;
            }
            if (inside && !line.startsWith(QLatin1String("requesttimers"))
                && !line.startsWith(QLatin1String("loggedin")))
                out << line;
        }
        return out;
    }

private slots:
    void unitStatusSequences_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("status");

        QTest::newRow("bit 7 at start sends 0x80")
            << "7T" << QStringList{"08 00 80"} << "80";
        QTest::newRow("identical change sends nothing")
            << "7T,7T" << QStringList{"08 00 80", "-"} << "80";
        QTest::newRow("start value counts as zero for another bit")
            << "7T,1F" << QStringList{"08 00 80", "08 00 00"} << "0";
        QTest::newRow("first change of another bit starts from zero")
            << "1F" << QStringList{"08 00 00"} << "0";
        QTest::newRow("bits accumulate; last change compared only")
            << "3T,4T,4T,3T" << QStringList{"08 00 08", "08 00 18", "-", "08 00 18"} << "18";
        QTest::newRow("clear after set")
            << "3T,5T,3F" << QStringList{"08 00 08", "08 00 28", "08 00 20"} << "20";
        QTest::newRow("bit above the low byte keeps the byte")
            << "15T,3T" << QStringList{"08 00 00", "08 00 08"} << "8008";
        QTest::newRow("bit number taken modulo 32")
            << "33T" << QStringList{"08 00 02"} << "2";
    }

    void unitStatusSequences()
    {
        QFETCH(QString, steps);
        QFETCH(QStringList, expected);
        QFETCH(QString, status);

        QStringList lines = runScenario(QStringLiteral("unitstatus"), steps);
        QVERIFY(!lines.isEmpty());
        QCOMPARE(lines.last(), QStringLiteral("status ") + status);
        lines.removeLast();
        // The first telegram of a process carries id 1.
        QCOMPARE(lines.first(), QStringLiteral("firstid 1"));
        lines.removeFirst();
        QCOMPARE(lines, expected);
    }

    void defaultTimings()
    {
        // The manager's windows as a fresh process has them, pinned once each.
        const QStringList lines = runScenario(QStringLiteral("defaults"));
        QVERIFY(lines.contains(QStringLiteral("touchsound 100")));
        QVERIFY(lines.contains(QStringLiteral("redlight 500")));
        QVERIFY(lines.contains(QStringLiteral("updateflag 3000")));
    }

    void startupRequestTimer()
    {
        const QStringList lines = runScenario(QStringLiteral("startup"));
        QVERIFY(!lines.isEmpty());

        const QString read321 = QStringLiteral("08 89 41 01");
        const QString read407 = QStringLiteral("08 89 97 01");
        const QString notReady = QStringLiteral("08 00 80");
        const QStringList ask = {read321, read407, notReady};
        const QStringList internalRequests = {QStringLiteral("f2 92"), QStringLiteral("08 89 9e 00")};

        // A registration while starting: language, device type, the not-ready report and
        // the internal display's first requests.
        QCOMPARE(section(lines, QStringLiteral("registered-while-starting")), ask + internalRequests);

        // Until the tanning-program unit state is complete the same three are asked for
        // again, at most once per interval (400 ms here): within 1100 ms once or twice.
        const QStringList nothingKnown = section(lines, QStringLiteral("nothing-known"));
        QVERIFY2(nothingKnown == ask || nothingKnown == ask + ask, qPrintable(nothingKnown.join(QLatin1String(" | "))));
        const QStringList countOnly = section(lines, QStringLiteral("program-count-only"));
        QVERIFY2(countOnly == ask || countOnly == ask + ask, qPrintable(countOnly.join(QLatin1String(" | "))));

        // Then two paragraph-407 reads per tick; not-ready was reported already.
        const QStringList waiting = section(lines, QStringLiteral("variant-missing"));
        QVERIFY2(waiting.size() >= 4, qPrintable(waiting.join(QLatin1String(" | "))));
        QCOMPARE(waiting.size() % 2, 0);
        for (const QString &line : waiting)
            QCOMPARE(line, read407);

        // Everything known: bits 1 and 7 cleared, then nothing more.
        QCOMPARE(section(lines, QStringLiteral("complete")),
                 (QStringList{QStringLiteral("08 00 00"), QStringLiteral("08 00 00")}));
        QCOMPARE(section(lines, QStringLiteral("after")), QStringList());
        QCOMPARE(section(lines, QStringLiteral("registered-after-start")), (QStringList{read321, read407} + internalRequests));
        QVERIFY(lines.contains(QStringLiteral("requesttimers 0")));

        // The screen state machine was started: the setup state's hook logs in.
        QCOMPARE(section(lines, QStringLiteral("setup")), QStringList{QStringLiteral("08 b2 09")});
        QVERIFY(lines.contains(QStringLiteral("loggedin 1")));
    }
};

int main(int argc, char **argv)
{
    if (argc >= 3 && qstrcmp(argv[1], "--scenario") == 0) {
        QCoreApplication app(argc, argv);
        const QString name = QString::fromLatin1(argv[2]);
        const QString argument = argc >= 4 ? QString::fromLatin1(argv[3]) : QString();
        if (name == QLatin1String("unitstatus"))
            return unitStatusScenario(argument);
        if (name == QLatin1String("startup"))
            return startupScenario();
        if (name == QLatin1String("defaults")) {
            Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL);
            Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
            QTextStream(stdout) << "touchsound " << manager->touchSoundInterval() << "\nredlight "
                                << manager->reduceRedLightInterval() << "\nupdateflag " << manager->updateFlagWindow()
                                << "\n";
            return 0;
        }
        return 2;
    }
    QCoreApplication app(argc, argv);
    TestManagerStartup test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_managerstartup.moc"
