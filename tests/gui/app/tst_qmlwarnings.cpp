// The rule by which an end-to-end run fails on its GUIs' logs: which lines are QML
// warnings and errors, and which are not. Lines as the program writes them.
#include "../qmlwarnings.h"

#include <QTemporaryDir>
#include <QtTest>

// Feeds sample log text to the Kx30Test helpers and compares the exact lines they report. Qt Test
// runs lines() once for each row of lines_data(), checking the rule on one line at a time, while
// logsOfARun() checks which files of a folder are read and how their findings are labelled.
class TestQmlWarnings : public QObject
{
    Q_OBJECT

private slots:
    void lines_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<bool>("warning");
        QTest::newRow("TypeError") << QByteArray("qrc:/qml-psm/MainView.qml:88: TypeError: Cannot read property 'depth' of null") << true;
        QTest::newRow("binding loop") << QByteArray("qrc:/qml-intern/main.qml:12:5: QML Loader: Binding loop detected for property \"height\"") << true;
        QTest::newRow("reference error, file") << QByteArray("file:///x/Gallery.qml:3: ReferenceError: foo is not defined") << true;
        QTest::newRow("without a line number") << QByteArray("qrc:/qml-psm/PsmTumbler.qml: Unable to assign [undefined] to int") << true;
        // No document address at the start here: the address comes after the message, yet the line
        // counts.
        QTest::newRow("engine message") << QByteArray("QML Image: Cannot open: qrc:/media-intern/x.png") << true;
        // Holds a qrc address of a QML document too, so finding one somewhere in a line must not
        // be enough.
        QTest::newRow("console.log") << QByteArray("qml: page loaded qrc:/qml-psm/MainView.qml") << false;
        QTest::newRow("plain debug line") << QByteArray("set internal display") << false;
        QTest::newRow("first screen") << QByteArray("first screen drawn: StartView.qml") << false;
    }
    void lines()
    {
        QFETCH(QByteArray, line);
        QFETCH(bool, warning);
        // Harmless lines on both sides show that the sample is cut out alone, without its
        // neighbours or its line break.
        const QByteArray log = "Settings file path: /x/style.ini\n" + line + "\nset internal display\n";
        QCOMPARE(Kx30Test::qmlWarningLines(log), warning ? QStringList{QString::fromUtf8(line)} : QStringList());
    }

    // Every GUI log of a run's folder counts, other logs do not.
    void logsOfARun()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const auto write = [&](const char *name, const QByteArray &text) {
            // The file closes when the lambda returns, which flushes the text before the folder is
            // read.
            QFile f(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        };
        write("kx30-internal.log", "ok\n");
        write("kx30-external.log", "qrc:/qml-extern/main.qml:7: TypeError: x is undefined\n");
        // Shaped like a warning on purpose, so only the file's name can keep it out of the result.
        write("telegrambroker.log", "qrc:/not/a/gui.qml:1: from elsewhere\n");
        // Each finding carries its log's file name and a colon in front; the internal log, holding
        // just "ok", adds no entry.
        QCOMPARE(Kx30Test::qmlWarningsInLogs(dir.path()),
                 QStringList{"kx30-external.log: qrc:/qml-extern/main.qml:7: TypeError: x is undefined"});
    }
};

QTEST_GUILESS_MAIN(TestQmlWarnings)
#include "tst_qmlwarnings.moc"
