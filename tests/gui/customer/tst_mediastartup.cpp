// What a copy cut short by the GUI's end left on the SD card goes when the media library
// is set up again, on the display that copies; the other display leaves it, as a copy
// may be under way there. Each start is a child process of its own, as the library is
// made once per process.
#include <QProcess>
#include <QtTest>

#include "datastorage.h"
#include "mediafilescontroller.h"
#include "mediatestsupport.h"
#include "translationcontroller.h"

namespace {

const char ChildArgument[] = "--start-media-library";

// The child: the library starts up on the given display, then the process ends.
int startLibrary(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int displayType = QCoreApplication::arguments().value(2).toInt();
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DisplayType(displayType));
    TranslationController::getInstance()->setCatalogueDirectory(QStringLiteral(":/none"));
    MediaFilesController::getInstance();
    return 0;
}

} // namespace

class MediaStartupTest : public QObject
{
    Q_OBJECT

    QString outside() const { return qEnvironmentVariable("KX30_TEST_DIR") + "/outside.mp4"; }

private slots:
    void leftoversOfAnInterruptedCopy_data()
    {
        QTest::addColumn<int>("displayType");
        QTest::addColumn<QStringList>("left");
        QTest::addColumn<QStringList>("nlFolder");
        const QStringList all{".kx30-maker-old-de_de", ".kx30-maker-old-nl_nl", ".kx30-maker-staging",
                              ".kx30-part-3", ".kx30-part-9", ".kx30-part-folder", "0001clip.mp4", "de_de"};
        // A part file and the staging folder go, a link of a part's name goes (not what it
        // points to), a folder of that name is no part file; a language folder moved aside
        // comes back where none took its place and goes where the new one is in place.
        QTest::newRow("external display")
            << 2 << QStringList{".kx30-part-folder", "0001clip.mp4", "de_de", "nl_nl"}
            << QStringList{"2001_old.jpg"};
        QTest::newRow("internal display") << 1 << all << QStringList();
    }

    void leftoversOfAnInterruptedCopy()
    {
        QFETCH(int, displayType);
        QFETCH(QStringList, left);
        QFETCH(QStringList, nlFolder);
        wipeSdCard();
        QVERIFY(makeFile(sdRoot() + "/.kx30-part-3", QByteArray(600, 'p')));
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-staging/1001_x.mp4"));
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-old-nl_nl/2001_old.jpg"));
        QVERIFY(makeFile(sdRoot() + "/.kx30-maker-old-de_de/1001_old.mp4"));
        QVERIFY(makeFile(sdRoot() + "/de_de/1001_new.mp4"));
        QVERIFY(makeFile(sdRoot() + "/.kx30-part-folder/keep.mp4"));
        QVERIFY(makeFile(sdRoot() + "/0001clip.mp4"));
        QVERIFY(makeFile(outside(), "outside"));
        QVERIFY(QFile::link(outside(), sdRoot() + "/.kx30-part-9"));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QLatin1String(ChildArgument), QString::number(displayType)});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        QCOMPARE(entriesOf(sdRoot()), left);
        if (!nlFolder.isEmpty())
            QCOMPARE(entriesOf(sdRoot() + "/nl_nl"), nlFolder);
        QCOMPARE(entriesOf(sdRoot() + "/de_de"), QStringList{"1001_new.mp4"});
        QCOMPARE(entriesOf(sdRoot() + "/.kx30-part-folder"), QStringList{"keep.mp4"});
        QCOMPARE(readFile(outside()), QByteArray("outside"));
        QCOMPARE(readFile(sdRoot() + "/0001clip.mp4"), QByteArray("0001clip.mp4"));
    }
};

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], ChildArgument) == 0)
        return startLibrary(argc, argv);
    QCoreApplication app(argc, argv);
    MediaStartupTest test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_mediastartup.moc"
