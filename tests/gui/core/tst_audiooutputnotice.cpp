// The media player's report of a missing audio output: one info line per process instead
// of a warning at every video start; every other message unchanged.
#include "audiooutputnotice.h"

#include <QtTest>

namespace {

// Level and text are kept in arrival order, so the checks can tell both what was logged and what
// came first.
struct Logged
{
    QtMsgType type;
    QString message;
};
// It sits at file scope because a Qt message handler is a plain function with no user data.
// Nothing clears it; the counts hold because capture() is installed in one test function only.
QList<Logged> logged;

void capture(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    logged.append({type, message});
}

} // namespace

class TestAudioOutputNotice : public QObject
{
    Q_OBJECT

private slots:
    void recognisesTheRefusal_data();
    void recognisesTheRefusal();
    void reportedOnceAtInfoLevel();
};

void TestAudioOutputNotice::recognisesTheRefusal_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("missing");
    // The player logs qWarning() << "Warning:" << QString(text): the text in quotes.
    QTest::newRow("pulsesink") << int(QtWarningMsg) << "Warning: \"Failed to connect: Connection refused\"" << true;
    QTest::newRow("alsasink") << int(QtWarningMsg)
                              << "Warning: \"Could not open audio device for playback. Device is being used by another application.\""
                              << true;
    QTest::newRow("no sink at all") << int(QtWarningMsg) << "Warning: \"Failed to find a usable audio sink\"" << true;
    QTest::newRow("other warning of the player") << int(QtWarningMsg) << "Warning: \"Internal data stream error.\"" << false;
    // QDebug quotes a QString but not a char literal, so the prefix and the quotes together mark
    // the player's form; the bare text must not match.
    QTest::newRow("same text, not the player's form") << int(QtWarningMsg) << "Failed to connect: Connection refused" << false;
    QTest::newRow("the player's error") << int(QtWarningMsg) << "Error: \"Failed to connect: Connection refused\"" << false;
    QTest::newRow("debug level") << int(QtDebugMsg) << "Warning: \"Failed to connect: Connection refused\"" << false;
}

void TestAudioOutputNotice::recognisesTheRefusal()
{
    QFETCH(int, type);
    QFETCH(QString, message);
    QFETCH(bool, missing);
    QCOMPARE(AudioOutputNotice::isMissingAudioOutput(QtMsgType(type), message), missing);
}

void TestAudioOutputNotice::reportedOnceAtInfoLevel()
{
    // Three video starts without an audio output, with another warning in between.
    qInstallMessageHandler(capture);
    // The order matters: capture() installed afterwards would replace the notice's handler, and
    // all four raw warnings would land in the list.
    AudioOutputNotice::install();
    for (int start = 0; start < 3; ++start) {
        qWarning() << "Warning:" << QStringLiteral("Failed to connect: Connection refused");
        // The other warning falls between the second and third start. Four messages go in and two
        // are expected: the info line from the first start, then this warning unchanged.
        if (start == 1)
            qWarning() << "Warning:" << QStringLiteral("Internal data stream error.");
    }
    const QList<Logged> seen = logged;
    // The default handler comes back before the first check, because a failing check leaves the
    // function at once and would keep capture() installed.
    qInstallMessageHandler(nullptr);
    QCOMPARE(seen.size(), 2);
    QCOMPARE(int(seen.at(0).type), int(QtInfoMsg));
    QVERIFY2(seen.at(0).message.startsWith(QLatin1String("No audio output (no sound server or sound card)")),
             qPrintable(seen.at(0).message));
    QVERIFY(seen.at(0).message.contains(QLatin1String("Failed to connect: Connection refused")));
    QCOMPARE(int(seen.at(1).type), int(QtWarningMsg));
    QCOMPARE(seen.at(1).message, QStringLiteral("Warning: \"Internal data stream error.\""));
}

QTEST_GUILESS_MAIN(TestAudioOutputNotice)
#include "tst_audiooutputnotice.moc"
