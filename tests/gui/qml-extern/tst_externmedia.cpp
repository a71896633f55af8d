// The external display's media playback end to end: the real window, the real media
// library on an SD card below the test's private root, the real openssl (slowed down by a
// wrapper first on PATH) with a key pair made here, the screen state machine, and the main
// control's state and medium selection arriving as telegrams. Checks which screen shows,
// when, which file every media view is given, and the playing and picture bits reported
// to the main control.

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSemaphore>
#include <QThread>
#include <QMetaProperty>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QtTest>

#include <algorithm>
#include <atomic>

#include "../app/gifwriter.h"
#include "applicationcontroller.h"
#include "appstate.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30platformpath.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"
#include "mediafilescontroller.h"
#include "stylingcontroller.h"
#include "systemconfigdir.h"
#include "translationcontroller.h"
#include "videopathinfo.h"

namespace {

constexpr int kVideoBit = 1 << 3;
constexpr int kUserBit = 1 << 4;
constexpr int kImageBit = 1 << 5;

bool runTool(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit
        && process.exitCode() == 0;
}

// Every message from QML (a warning or TypeError is a defect in any run).
QStringList g_qmlProblems;
QtMessageHandler g_previousHandler = nullptr;

// Lines about a selected medium the card does not hold that reached the log.
int g_missingMediumLines = 0;
QtMessageHandler g_handlerBeforeCount = nullptr;

void countMissingMediumLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("Format error!")))
        ++g_missingMediumLines;
    g_handlerBeforeCount(type, context, message);
}

// Holds every picture decode of the media library's worker at its start while armed, until
// released (at most 30 s): a large picture whose preparation takes as long as the test wants.
// The decode announces itself with a debug line of "kx30.media".
QSemaphore g_decodeGate;
std::atomic<bool> g_gateArmed { false };
std::atomic<int> g_decodesHeld { 0 };
std::atomic<int> g_decodesOnGuiThread { 0 };
QtMessageHandler g_handlerBeforeGate = nullptr;

// How often the image provider handed each prepared frame to a view ("image://medium/..."
// without its scheme), counted while armed.
QHash<QString, int> g_framesHanded;
std::atomic<bool> g_countFrames { false };

void gateDecodes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_countFrames && qstrcmp(context.category, "kx30.media") == 0
        && message.startsWith(QLatin1String("Frame handed to a view:")))
        ++g_framesHanded[message.section(QLatin1Char('"'), 1, 1)];
    if (g_gateArmed && qstrcmp(context.category, "kx30.media") == 0 && message.startsWith(QLatin1String("Decoding picture"))) {
        if (QThread::currentThread() == QCoreApplication::instance()->thread()) {
            ++g_decodesOnGuiThread;
        } else {
            ++g_decodesHeld;
            g_decodeGate.tryAcquire(1, 30000);
        }
    }
    g_handlerBeforeGate(type, context, message);
}

void recordQmlProblems(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (QByteArray(context.file ? context.file : "").contains(".qml") || message.contains(QLatin1String(".qml:"))))
        g_qmlProblems.append(message);
    g_previousHandler(type, context, message);
}

} // namespace

// The file a media view shows: a picture's file, a video player's source.
QString shownFile(QObject *media)
{
    const QVariant file = media->property("file");
    return (file.isValid() ? file : media->property("source")).toUrl().toLocalFile();
}

// Notes the file of every media view the window creates, and every later change of it.
class ViewSourceWatch : public QObject
{
    Q_OBJECT
public:
    ViewSourceWatch(QStringList *events, const QString &results, QObject *parent = nullptr)
        : QObject(parent)
        , m_events(events)
        , m_results(results)
    {
    }

    // A picture names its file (its source is a prepared frame), a video player its source.
    void watch(QObject *media)
    {
        const int file = media->metaObject()->indexOfProperty("file");
        const QMetaProperty source = media->metaObject()->property(file >= 0 ? file : media->metaObject()->indexOfProperty("source"));
        connect(media, source.notifySignal(), this, metaObject()->method(metaObject()->indexOfSlot("onSourceChanged()")));
        note(media);
    }

public slots:
    void onSourceChanged() { note(sender()); }

    // The main loader has a new screen: watch its picture or video player.
    void onLoaderItemChanged()
    {
        QObject *item = sender()->property("item").value<QObject *>();
        if (!item)
            return;
        for (const char *name : {"picture", "videoPlayer"}) {
            if (QObject *media = item->findChild<QObject *>(QLatin1String(name)))
                watch(media);
        }
    }

private:
    // "view <file> <n>": n successful openssl runs for the file had ended by then.
    void note(QObject *media)
    {
        const QString file = shownFile(media);
        QFile results(m_results);
        int verified = 0;
        if (results.open(QIODevice::ReadOnly))
            verified = QString::fromUtf8(results.readAll()).split(QLatin1Char('\n')).count(QStringLiteral("ok ") + file);
        m_events->append(QStringLiteral("view %1 %2").arg(file).arg(verified));
    }

    QStringList *m_events;
    QString m_results;
};

class TstExternMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void missingMediumChangesNothing();
    void studioPictureShowsWithoutCheck();
    void makerPictureOnlyAfterVerification();
    void makerMediumWithBadSignatureNeverShows_data();
    void makerMediumWithBadSignatureNeverShows();
    void touchOnPictureReturnsToCoolDown();
    void studioVideoPlaysToItsEnd();
    void newSelectionWhileShowing_data();
    void newSelectionWhileShowing();
    void languageChangeWhileShowing_data();
    void languageChangeWhileShowing();
    void selectionDuringCopyWaitsForItsEnd_data();
    void selectionDuringCopyWaitsForItsEnd();
    void floodOfMissingMediaLeavesTheLogAlone();
    void unreadablePictureLeavesNothingRunning_data();
    void unreadablePictureLeavesNothingRunning();
    void mediumEndReturnsToTheDeviceState_data();
    void mediumEndReturnsToTheDeviceState();
    void mediumNeverShownChangesNothing_data();
    void mediumNeverShownChangesNothing();
    void largePictureShownAtScreenSize_data();
    void largePictureShownAtScreenSize();
    void stateReportDuringPreparationWins_data();
    void stateReportDuringPreparationWins();
    void animatedPictureShowsItsFrames();
    void animationFramesAreLoadedOnce();
    void unplayableVideoChangesNothing_data();
    void unplayableVideoChangesNothing();

private:
    void select(quint16 medium);
    // The main control reports its state the way it does on the line: "error" (with the
    // error list), "not ready" (with the device-not-ready list), "cooling", "cleaning",
    // "standby"; the screen state machine follows.
    void enterState(const QString &state);
    void tanningStatus(char status);
    QString screen() const { return m_appState->currentScreen(); }
    // The unit status as last reported to the main control (a repeated bit is not sent again).
    int lastStatus() const { return Kx30TelegramManager::getInstance()->unitStatus(); }
    QStringList opensslRuns() const;
    void sign(const QString &file, const QString &signedContentFrom);
    bool makeVideo(const QString &file, int frames);
    // Brings the display to the given medium (0: none) and waits until it shows.
    void show(quint16 medium);
    // Fails when a media view was ever given a maker file that was not verified for it
    // just before (one successful check per view), or an empty file.
    void checkEveryViewWasAllowed();
    QObject *shownMedia() const;
    // True while the window prepares a selected medium (decodes a picture, opens a video).
    bool preparing() const { return m_window->property("preparingMedium").toBool(); }

    QString m_sd;
    QString m_work;
    QString m_openssl;
    QQmlApplicationEngine *m_engine = nullptr;
    AppState *m_appState = nullptr;
    QObject *m_window = nullptr;
    QList<int> m_status;
    QStringList m_screens;
    // In order: "view <file>" for every media view's file, "verified <file>" for every
    // successful check, "refused", "job ended".
    QStringList m_events;
    ViewSourceWatch *m_watch = nullptr;
    bool m_haveVideo = false;
};

void TstExternMedia::initTestCase()
{
    m_openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    QVERIFY2(!m_openssl.isEmpty(), "openssl is needed");

    // openssl is found through PATH: a wrapper first on it records every run.
    m_work = QDir::tempPath() + QStringLiteral("/externmedia");
    QDir().mkpath(m_work + QStringLiteral("/bin"));
    QFile wrapper(m_work + QStringLiteral("/bin/openssl"));
    QVERIFY(wrapper.open(QIODevice::WriteOnly));
    // It is slow, as on the board with a large file: a check stays under way long enough
    // for the display to show whatever it would show meanwhile.
    // It also notes the result of every run for the file it checked (the last argument),
    // before the media library can learn of it.
    wrapper.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/openssl.log'\n"
                                 "[ -f '%1/delay' ] && sleep \"$(cat '%1/delay')\"\n"
                                 "'%2' \"$@\"\nrc=$?\nfor file in \"$@\"; do :; done\n"
                                 "if [ $rc = 0 ]; then echo \"ok $file\"; else echo \"failed $file\"; fi >> '%1/results.log'\n"
                                 "exit $rc\n")
                      .arg(m_work, m_openssl).toUtf8());
    wrapper.close();
    wrapper.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("PATH", (m_work + QStringLiteral("/bin:")).toUtf8() + qgetenv("PATH"));

    // A key pair for this run; the public key where the media library looks by default.
    const QString keyDir = Kx30::platformPath(QStringLiteral("/usr/share/keys/media"));
    QDir().mkpath(keyDir);
    QVERIFY(runTool(m_openssl, { "genpkey", "-algorithm", "EC", "-pkeyopt", "ec_paramgen_curve:P-256",
                                 "-out", m_work + "/private.pem" }));
    QVERIFY(runTool(m_openssl, { "pkey", "-in", m_work + "/private.pem", "-pubout", "-out", keyDir + "/public.pem" }));

    // The SD card: a studio picture whose name needs escaping in a URL, maker pictures
    // in the German folder with a good and a bad signature.
    m_sd = QDir::cleanPath(Kx30::platformPath(QStringLiteral("/media/sd_card")));
    QDir().mkpath(m_sd + QStringLiteral("/de_de"));
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QVERIFY(picture.save(m_sd + QStringLiteral("/0005 studio#1 50%.png")));
    QVERIFY(picture.save(m_sd + QStringLiteral("/de_de/1001_welcome.png")));
    QVERIFY(picture.save(m_sd + QStringLiteral("/de_de/1002_tampered.png")));
    QVERIFY(picture.save(m_work + QStringLiteral("/other.png"), "PNG", 0));
    QVERIFY(picture.save(m_sd + QStringLiteral("/0006_other.png")));
    sign(m_sd + QStringLiteral("/de_de/1001_welcome.png"), m_sd + QStringLiteral("/de_de/1001_welcome.png"));
    // A signature over other bytes: the check must fail.
    sign(m_sd + QStringLiteral("/de_de/1002_tampered.png"), m_work + QStringLiteral("/other.png"));
    // The Dutch folder's own, well signed welcome picture.
    QDir().mkpath(m_sd + QStringLiteral("/nl_nl"));
    QVERIFY(picture.save(m_sd + QStringLiteral("/nl_nl/1001_welkom.png")));
    sign(m_sd + QStringLiteral("/nl_nl/1001_welkom.png"), m_sd + QStringLiteral("/nl_nl/1001_welkom.png"));
    // Ten-second videos, a studio one and a signed maker one (with the Dutch twin).
    if (!QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0")).isEmpty()) {
        QVERIFY(makeVideo(m_sd + QStringLiteral("/0008_long.mp4"), 250));
        QVERIFY(makeVideo(m_sd + QStringLiteral("/de_de/1003_clip.mp4"), 250));
        sign(m_sd + QStringLiteral("/de_de/1003_clip.mp4"), m_sd + QStringLiteral("/de_de/1003_clip.mp4"));
        QVERIFY(QFile::copy(m_sd + QStringLiteral("/de_de/1003_clip.mp4"), m_sd + QStringLiteral("/nl_nl/1003_clip.mp4")));
        QVERIFY(QFile::copy(m_sd + QStringLiteral("/de_de/1003_clip.sha256"), m_sd + QStringLiteral("/nl_nl/1003_clip.sha256")));
        // Half a second: it ends by itself while a test waits.
        QVERIFY(makeVideo(m_sd + QStringLiteral("/0009_short.mp4"), 12));
        m_haveVideo = true;
    }
    // Pictures that never show: an empty file and a JPEG start marker over no picture.
    QFile empty(m_sd + QStringLiteral("/0021_empty.png"));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile cut(m_sd + QStringLiteral("/0022_cut.jpg"));
    QVERIFY(cut.open(QIODevice::WriteOnly));
    cut.write(QByteArray("\xFF\xD8\xFF\xE0 this is no picture at all, only some text"));
    cut.close();

    // Pictures larger than the screen, as a camera takes them and at the bound of a decode
    // at full size (8192 x 4096 at 4 bytes a pixel), and one pixel beyond it.
    {
        QImage photo(8000, 6000, QImage::Format_RGB888);
        photo.fill(Qt::darkYellow);
        QVERIFY(photo.save(m_sd + QStringLiteral("/0031_camera.jpg"), "JPEG", 80));
    }
    for (const int width : { 8192, 8193 }) {
        QImage wide(width, 4096, QImage::Format_RGB888);
        wide.fill(Qt::darkMagenta);
        QVERIFY(wide.save(m_sd + QStringLiteral("/%1_wide.png").arg(width == 8192 ? "0032" : "0033"), "PNG", 9));
    }
    // Videos that never play: random bytes, and a clip cut short before its index.
    {
        QFile noise(m_sd + QStringLiteral("/0034_noise.mp4"));
        QVERIFY(noise.open(QIODevice::WriteOnly));
        QByteArray bytes(20000, 0);
        quint32 x = 12345;
        for (char &c : bytes) {
            x = x * 1103515245u + 12345u;
            c = char(x >> 24);
        }
        noise.write(bytes);
    }
    if (m_haveVideo) {
        QFile whole(m_sd + QStringLiteral("/0008_long.mp4"));
        QVERIFY(whole.open(QIODevice::ReadOnly));
        QFile cut(m_sd + QStringLiteral("/0035_cut.mp4"));
        QVERIFY(cut.open(QIODevice::WriteOnly));
        cut.write(whole.read(whole.size() / 2));
    }
    // An animation larger than the screen: 3 frames of 40 ms.
    QVERIFY(GifWriter::writeBands(m_sd + QStringLiteral("/0036_animation.gif"), 2048, 1024, 3, 4));
    QLoggingCategory::setFilterRules(QStringLiteral("kx30.media.debug=true"));
    g_handlerBeforeGate = qInstallMessageHandler(gateDecodes);

    // The installed style.ini, so that the screens find their icon set.
    const QString style = Kx30Ui::systemConfigDirectory() + QStringLiteral("/kx30/style.ini");
    QDir().mkpath(QFileInfo(style).absolutePath());
    QVERIFY(QFile::exists(style) || QFile::copy(QStringLiteral(KX30_SOURCE_DIR "/ui/style.ini"), style));
    Kx30Ui::applySystemConfigDirectory();
    // The values load on a change of theme, and the controller starts on the default one.
    Kx30Ui::StylingController::getInstance()->Initialize(Kx30Ui::StylingController::PELLIX_THEME);
    Kx30Ui::StylingController::getInstance()->Initialize(Kx30Ui::StylingController::TAVOLI_THEME);

    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL);
    registerEnumProviderClass();
    m_engine = new QQmlApplicationEngine(this);
    QQmlContext *context = m_engine->rootContext();
    context->setContextProperty(QStringLiteral("StyleController"), Kx30Ui::StylingController::getInstance());
    context->setContextProperty(QStringLiteral("kx30TelegramManager"), Kx30TelegramManager::getInstance());
    context->setContextProperty(QStringLiteral("translationController"), TranslationController::getInstance());
    ApplicationController::getInstance()->init(m_engine);
    m_appState = qobject_cast<AppState *>(context->contextProperty(QStringLiteral("appState")).value<QObject *>());
    QVERIFY(m_appState);
    connect(m_appState, &AppState::currentScreenChanged, this, [this] { m_screens.append(screen()); });

    connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::telegramToSend, this,
            [this](kx30Telegram &telegram) {
                if (telegram.command() == 0x00 && telegram.data().size() == 1)
                    m_status.append(quint8(telegram.data().at(0)));
            },
            Qt::DirectConnection);

    // German: the media library looks into de_de.
    ApplicationController::getInstance()->setLanguage(0);
    QTRY_COMPARE(MediaFilesController::getInstance()->languageFolder(), m_sd + QStringLiteral("/de_de"));

    MediaFilesController *media = MediaFilesController::getInstance();
    media->updateMediaModels();
    connect(media, &MediaFilesController::playVerifiedMediaFile, this,
            [this, media] { m_events.append(QStringLiteral("verified ") + media->selectedMediaFile()); });
    connect(media, &MediaFilesController::errorPlayMediaFile, this, [this] { m_events.append(QStringLiteral("refused")); });

    m_engine->load(QUrl(QStringLiteral("qrc:/qml-extern/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = m_engine->rootObjects().first();

    // Every view the main loader creates: which file its picture or player is given.
    m_watch = new ViewSourceWatch(&m_events, m_work + QStringLiteral("/results.log"), this);
    QObject *loader = m_window->findChild<QObject *>(QStringLiteral("mainLoader"));
    QVERIFY(loader);
    QVERIFY(connect(loader, SIGNAL(itemChanged()), m_watch, SLOT(onLoaderItemChanged())));

    // The screen state machine, as once the main control's basic data are complete: it
    // decides which screen belongs to the device's state.
    ApplicationController::getInstance()->startStateMachine();
    QTRY_COMPARE(screen(), QStringLiteral("StartViewExtern.qml"));
}

bool TstExternMedia::makeVideo(const QString &file, int frames)
{
    // Motion JPEG in an MP4 container, made with the GStreamer plugins the install script brings.
    return runTool(QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0")),
                   { "-q", "videotestsrc", QStringLiteral("num-buffers=%1").arg(frames), "!",
                     "video/x-raw,width=160,height=100,framerate=25/1", "!", "jpegenc", "!", "qtmux", "!",
                     "filesink", "location=" + file });
}

void TstExternMedia::sign(const QString &file, const QString &signedContentFrom)
{
    const QString signature = file.left(file.lastIndexOf(QLatin1Char('.'))) + QStringLiteral(".sha256");
    QVERIFY(runTool(m_openssl, { "dgst", "-sha256", "-sign", m_work + "/private.pem", "-out", signature,
                                 signedContentFrom }));
}

void TstExternMedia::init()
{
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    // Every test starts in a fresh cool-down (entered again, so its screen shows whatever
    // the previous test left on the display).
    tanningStatus('F');
    tanningStatus('N');
    QTRY_COMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    // Every test starts with the whole burst of immediate selections (nothing waits: the
    // cleanup's stop went through at once).
    manager->setMediumSelectionLimit(5, 250);
    QTest::qWait(20);
    QFile delay(m_work + QStringLiteral("/delay"));
    QVERIFY(delay.open(QIODevice::WriteOnly));
    delay.write("0.4");
    delay.close();
    QFile::remove(m_work + QStringLiteral("/openssl.log"));
    QFile::remove(m_work + QStringLiteral("/results.log"));
    m_status.clear();
    m_screens.clear();
    m_events.clear();
    g_qmlProblems.clear();
}

void TstExternMedia::cleanup()
{
    // Back to a still screen, with no check left under way for the next test.
    // A test that flooded the display with selections leaves none waiting and no credit
    // used up: the stop below and the next test's selections are handed on at once.
    Kx30TelegramManager::getInstance()->setMediumSelectionLimit(5, 250);
    select(0);
    QTRY_VERIFY_WITH_TIMEOUT(screen() != QStringLiteral("AnimatedImageView.qml")
                                 && screen() != QStringLiteral("VideoPlayerView.qml"),
                             5000);
    if (ApplicationController::getInstance()->language() != 0)
        ApplicationController::getInstance()->setLanguage(0);
    QTRY_VERIFY(!TranslationController::getInstance()->languageChangePending());
    QCOMPARE(g_qmlProblems, QStringList());
}

void TstExternMedia::cleanupTestCase()
{
    delete m_engine;
    m_engine = nullptr;
}

void TstExternMedia::select(quint16 medium)
{
    QByteArray data;
    data.append(char(medium & 0xFF));
    data.append(char(medium >> 8));
    // The main control (0x08) selects a medium (0xB0) at the external display (0x94).
    Kx30TelegramManager::getInstance()->onTelegramArrived(kx30Telegram(1, 0x94, 0x08, 0xB0, data));
}

void TstExternMedia::tanningStatus(char status)
{
    // Tanning status (0x20) from the main control (0x08) to the external display (0x94).
    Kx30TelegramManager::getInstance()->onTelegramArrived(kx30Telegram(1, 0x94, 0x08, 0x20, QByteArray(1, status)));
}

void TstExternMedia::enterState(const QString &state)
{
    static const QHash<QString, QString> screens {
        { "error", "ErrorViewExt.qml" }, { "not ready", "Error2ViewExt.qml" }, { "cooling", "CooldownViewExt.qml" },
        { "cleaning", "CleanDeviceExt.qml" }, { "standby", "StartViewExtern.qml" } };
    QVERIFY2(screens.contains(state), qPrintable(state));
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    if (state == QLatin1String("error")) // E018
        manager->onTelegramArrived(kx30Telegram(1, 0x94, 0x08, 0x23, QByteArray(1, char(18))));
    else if (state == QLatin1String("not ready"))
        manager->onTelegramArrived(kx30Telegram(1, 0x94, 0x08, 0x25, QByteArray("\x02\x01", 2)));
    const char status = state == QLatin1String("cooling")    ? 'N'
                      : state == QLatin1String("cleaning")   ? 'R'
                      : state == QLatin1String("standby")    ? 'F'
                                                             : 'S';
    tanningStatus(status);
    QTRY_COMPARE(screen(), screens.value(state));
}

QStringList TstExternMedia::opensslRuns() const
{
    QFile log(m_work + QStringLiteral("/openssl.log"));
    if (!log.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(log.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

void TstExternMedia::missingMediumChangesNothing()
{
    select(42);
    QTest::qWait(200);
    QCOMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    QCOMPARE(m_screens, QStringList());
    QCOMPARE(lastStatus() & kVideoBit, 0);
    QCOMPARE(opensslRuns(), QStringList());
}

void TstExternMedia::studioPictureShowsWithoutCheck()
{
    select(5);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 5000);
    // The file's name holds "#", " " and "%": the picture still loads and reports itself.
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), kVideoBit | kImageBit, 5000);
    QCOMPARE(opensslRuns(), QStringList());
}

void TstExternMedia::makerPictureOnlyAfterVerification()
{
    select(1001);
    // The check runs first; nothing shows before it has succeeded.
    QCOMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 10000);
    QCOMPARE(opensslRuns().size(), 1);
    QVERIFY(opensslRuns().first().contains(QStringLiteral("1001_welcome.sha256")));
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), kVideoBit | kImageBit, 5000);
}

void TstExternMedia::makerMediumWithBadSignatureNeverShows_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    QTest::newRow("cooling") << "cooling" << "CooldownViewExt.qml";
    QTest::newRow("cleaning") << "cleaning" << "CleanDeviceExt.qml";
    QTest::newRow("standby") << "standby" << "StartViewExtern.qml";
    QTest::newRow("error") << "error" << "ErrorViewExt.qml";
}

void TstExternMedia::makerMediumWithBadSignatureNeverShows()
{
    QFETCH(QString, state);
    QFETCH(QString, screen);
    enterState(state);
    m_screens.clear();
    select(1002);
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QStringLiteral("refused")), 10000);
    // Never shown, so the display never left the screen of the device's state.
    QTest::qWait(200);
    QCOMPARE(m_screens, QStringList());
    QCOMPARE(this->screen(), screen);
    QCOMPARE(opensslRuns().size(), 1);
    QCOMPARE(lastStatus() & kVideoBit, 0);
    for (int status : qAsConst(m_status))
        QCOMPARE(status & kVideoBit, 0);
}

void TstExternMedia::touchOnPictureReturnsToCoolDown()
{
    select(5);
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & kImageBit, kImageBit, 5000);
    QQuickWindow *window = qobject_cast<QQuickWindow *>(m_window);
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(640, 400));
    QTRY_COMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
    // The decoded frames went with their view.
    QTRY_COMPARE(MediaFilesController::getInstance()->pictureFrameCount(), 0);
    // The touch counts as operating the display.
    QVERIFY(std::any_of(m_status.cbegin(), m_status.cend(), [](int s) { return s & kUserBit; }));
}

void TstExternMedia::studioVideoPlaysToItsEnd()
{
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty())
        QSKIP("gst-launch-1.0 is not installed");
    // Half a second of Motion JPEG in an MP4 container, made with the GStreamer plugins
    // the install script brings.
    const QString clip = m_sd + QStringLiteral("/0007clip.mp4");
    QVERIFY(runTool(gst, { "-q", "videotestsrc", "num-buffers=12", "!",
                           "video/x-raw,width=160,height=100,framerate=25/1", "!", "jpegenc", "!", "qtmux", "!",
                           "filesink", "location=" + clip }));
    MediaFilesController::getInstance()->updateMediaModels();
    m_status.clear();
    select(7);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("VideoPlayerView.qml"), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_status.cbegin(), m_status.cend(), [](int s) { return s & kVideoBit; }),
                             10000);
    // At its end the display returns to the cool-down screen and reports the video gone.
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("CooldownViewExt.qml"), 10000);
    QCOMPARE(lastStatus() & kVideoBit, 0);
    QCOMPARE(opensslRuns(), QStringList());
}

QObject *TstExternMedia::shownMedia() const
{
    QObject *loader = m_window->findChild<QObject *>(QStringLiteral("mainLoader"));
    QObject *item = loader ? loader->property("item").value<QObject *>() : nullptr;
    if (!item)
        return nullptr;
    if (QObject *picture = item->findChild<QObject *>(QStringLiteral("picture")))
        return picture;
    return item->findChild<QObject *>(QStringLiteral("videoPlayer"));
}

void TstExternMedia::show(quint16 medium)
{
    if (medium == 0)
        return;
    const bool video = medium == 8 || medium == 1003;
    select(medium);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), video ? QStringLiteral("VideoPlayerView.qml") : QStringLiteral("AnimatedImageView.qml"),
                              10000);
    const int bits = video ? kVideoBit : kVideoBit | kImageBit;
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), bits, 10000);
}

void TstExternMedia::checkEveryViewWasAllowed()
{
    // Each view of a maker file needs a successful check of its own, ended before it.
    QHash<QString, int> views;
    for (const QString &event : qAsConst(m_events)) {
        if (!event.startsWith(QLatin1String("view ")))
            continue;
        const int space = event.lastIndexOf(QLatin1Char(' '));
        const QString file = event.mid(5, space - 5);
        const int verified = event.mid(space + 1).toInt();
        QVERIFY2(!file.isEmpty(), qPrintable("A media view without a file: " + m_events.join(" | ")));
        if (MediaFilesController::isSystemContentName(file)) {
            QVERIFY2(verified > views.value(file), qPrintable("Shown without a check of its own: " + m_events.join(" | ")));
            ++views[file];
        }
    }
}

void TstExternMedia::newSelectionWhileShowing_data()
{
    QTest::addColumn<int>("shown");      // medium on screen before; 0 none
    QTest::addColumn<int>("next");       // medium selected then
    QTest::addColumn<QString>("screen"); // where the display ends
    QTest::addColumn<QString>("file");   // the file then shown, if any
    QTest::addColumn<int>("bits");       // playing and picture bits at the end

    const QString cool = QStringLiteral("CooldownViewExt.qml");
    const QString picture = QStringLiteral("AnimatedImageView.qml");
    const struct { const char *tag; int medium; } shown[] = {
        {"nothing", 0}, {"studio picture", 5}, {"verified maker picture", 1001}, {"studio video", 8}};
    for (const auto &now : shown) {
        const QByteArray tag = QByteArray(now.tag) + ", then ";
        QTest::newRow(tag + "missing number") << now.medium << 42 << cool << QString() << 0;
        QTest::newRow(tag + "studio picture") << now.medium << 6 << picture << "0006_other.png" << (kVideoBit | kImageBit);
        QTest::newRow(tag + "good maker picture")
            << now.medium << 1001 << picture << "de_de/1001_welcome.png" << (kVideoBit | kImageBit);
        QTest::newRow(tag + "badly signed maker picture") << now.medium << 1002 << cool << QString() << 0;
    }
}

void TstExternMedia::newSelectionWhileShowing()
{
    QFETCH(int, shown);
    QFETCH(int, next);
    QFETCH(QString, screen);
    QFETCH(QString, file);
    QFETCH(int, bits);
    if (shown == 8 && !m_haveVideo)
        QSKIP("gst-launch-1.0 is not installed");
    show(quint16(shown));
    m_status.clear();
    m_screens.clear();
    QFile::remove(m_work + QStringLiteral("/openssl.log"));

    const int from = m_events.size();
    const QString before = this->screen();
    const int bitsBefore = lastStatus() & (kVideoBit | kImageBit);
    select(quint16(next));
    const bool maker = next > 1000;
    if (next == 42) {
        // Nothing to show: the medium on show ends, nothing plays.
        QCOMPARE(this->screen(), QStringLiteral("CooldownViewExt.qml"));
        QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
    } else if (maker) {
        // While the check runs the medium on show stays, and so do its bits.
        QCOMPARE(this->screen(), before);
        QCOMPARE(lastStatus() & (kVideoBit | kImageBit), bitsBefore);
    }
    if (maker)
        QTRY_VERIFY_WITH_TIMEOUT(m_events.mid(from).contains(QStringLiteral("refused"))
                                     || m_events.mid(from).contains(QStringLiteral("verified ") + m_sd + "/" + file),
                                 15000);
    QTRY_COMPARE_WITH_TIMEOUT(this->screen(), screen, 10000);
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), bits, 10000);
    QCOMPARE(opensslRuns().size(), maker ? 1 : 0);
    if (!file.isEmpty()) {
        // A picture replacing a picture keeps the screen's name: its view is the sign.
        QTRY_VERIFY_WITH_TIMEOUT(shownMedia() && shownFile(shownMedia()) == m_sd + "/" + file, 10000);
        QObject *media = shownMedia();
        QTRY_COMPARE(media->property("status").toInt(), 1 /* Image.Ready */);
    }
    if (bits == 0 && shown == 0) {
        // Nothing was reported as playing once the new selection had come.
        for (int status : qAsConst(m_status))
            QCOMPARE(status & kVideoBit, 0);
    } else if (bits == 0) {
        // The medium on show stayed while the new one was checked; once it ended it was
        // never reported again.
        bool ended = false;
        for (int status : qAsConst(m_status)) {
            ended = ended || !(status & kVideoBit);
            QVERIFY2(!ended || !(status & kVideoBit), qPrintable(QString::number(status, 16)));
        }
    }
    if (shown != 0 && bits != 0) {
        // One medium replaced the other: the display never went back to the state's screen
        // in between, and the main control never heard the medium end.
        QVERIFY2(!m_screens.contains(QStringLiteral("CooldownViewExt.qml")), qPrintable(m_screens.join(' ')));
        for (int status : qAsConst(m_status))
            QVERIFY2(status & kVideoBit, qPrintable(QString::number(status, 16)));
    }
    checkEveryViewWasAllowed();
}

void TstExternMedia::languageChangeWhileShowing_data()
{
    QTest::addColumn<int>("medium");
    QTest::newRow("maker picture") << 1001;
    QTest::newRow("maker video") << 1003;
}

void TstExternMedia::languageChangeWhileShowing()
{
    QFETCH(int, medium);
    if (medium == 1003 && !m_haveVideo)
        QSKIP("gst-launch-1.0 is not installed");
    show(quint16(medium));
    m_status.clear();
    m_screens.clear();
    QFile::remove(m_work + QStringLiteral("/openssl.log"));

    // Dutch: the folder holds its own, well signed file of the same number.
    ApplicationController::getInstance()->setLanguage(9);
    QTRY_COMPARE(MediaFilesController::getInstance()->languageFolder(), m_sd + QStringLiteral("/nl_nl"));
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("CooldownViewExt.qml"), 5000);
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
    // Nothing follows: no view of the new language's file, no check for it.
    QTest::qWait(1000);
    QCOMPARE(m_screens, QStringList{QStringLiteral("CooldownViewExt.qml")});
    QCOMPARE(opensslRuns(), QStringList());
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
    checkEveryViewWasAllowed();
}

void TstExternMedia::selectionDuringCopyWaitsForItsEnd_data()
{
    QTest::addColumn<bool>("checkUnderWay");   // the check had started when the job began
    QTest::newRow("selected while the job runs") << false;
    QTest::newRow("check under way when the job starts") << true;
}

void TstExternMedia::selectionDuringCopyWaitsForItsEnd()
{
    QFETCH(bool, checkUnderWay);
    MediaFilesController *media = MediaFilesController::getInstance();
    const QString stick = m_work + QStringLiteral("/stick");
    QDir(stick).removeRecursively();
    QDir().mkpath(stick);
    QImage picture(32, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkRed);
    QVERIFY(picture.save(stick + QStringLiteral("/from-stick.png")));

    int runsAtEnd = -1;
    QString screenAtEnd;
    QMetaObject::Connection ended =
        connect(media, &MediaFilesController::copyFilesFinished, this, [&](VideoPathInfo *vPI) {
            m_events.append(QStringLiteral("job ended"));
            runsAtEnd = opensslRuns().size();
            screenAtEnd = screen();
            delete vPI;
        });
    auto *info = new VideoPathInfo(QStorageInfo(stick), nullptr, stick);
    if (checkUnderWay) {
        select(1001);
        QTRY_COMPARE(opensslRuns().size(), 1);
        media->startCopyMediaFiles(info);
    } else {
        media->startCopyMediaFiles(info);
        select(1001);
    }
    QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QStringLiteral("job ended")), 20000);
    disconnect(ended);
    // Nothing was shown or checked for the medium while the card was written.
    QCOMPARE(screenAtEnd, QStringLiteral("CooldownViewExt.qml"));
    QCOMPARE(runsAtEnd, checkUnderWay ? 1 : 0);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 10000);
    QCOMPARE(opensslRuns().size(), checkUnderWay ? 2 : 1);
    // The check that counted came after the job.
    const int end = m_events.indexOf(QStringLiteral("job ended"));
    const int verified = m_events.indexOf(QStringLiteral("verified ") + m_sd + QStringLiteral("/de_de/1001_welcome.png"));
    QVERIFY2(verified > end, qPrintable(m_events.join(" | ")));
    checkEveryViewWasAllowed();
    QVERIFY(QFile::remove(m_sd + QStringLiteral("/0001from-stick.png")));
}

void TstExternMedia::floodOfMissingMediaLeavesTheLogAlone()
{
    // A hundred selections of a medium the card does not hold, as a main control may
    // send them: with the default logging rules none of them writes a line.
    g_missingMediumLines = 0;
    QSignalSpy handedOn(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::startSelectedMedium);
    g_handlerBeforeCount = qInstallMessageHandler(countMissingMediumLines);
    for (int i = 0; i < 100; ++i)
        select(42);
    // The burst of five at once, then the newest in the next slot: all six go through
    // the display while the lines are counted.
    QTRY_COMPARE(handedOn.count(), 6);
    qInstallMessageHandler(g_handlerBeforeCount);
    QCOMPARE(g_missingMediumLines, 0);
    QCOMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    QCOMPARE(lastStatus() & kVideoBit, 0);
}

void TstExternMedia::unreadablePictureLeavesNothingRunning_data()
{
    QTest::addColumn<QString>("name");       // below the card's root
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("medium");
    // Bytes of no picture format at all.
    const QByteArray corrupt("this is no picture at all, only some text");
    QTest::newRow("empty studio picture") << "0011_empty.png" << QByteArray() << 11;
    QTest::newRow("corrupt studio picture") << "0012_corrupt.png" << corrupt << 12;
    QTest::newRow("empty maker picture, signed") << "de_de/1011_empty.png" << QByteArray() << 1011;
    QTest::newRow("corrupt maker picture, signed") << "de_de/1012_corrupt.png" << corrupt << 1012;
    // The header of a JPEG over bytes that do not decode: a damaged card or a cut copy.
    const QByteArray marker = QByteArray("\xFF\xD8\xFF\xE0", 4) + corrupt;
    QTest::newRow("JPEG start marker over no picture, studio") << "0013_cut.jpg" << marker << 13;
    QTest::newRow("JPEG start marker over no picture, maker, signed") << "de_de/1013_cut.jpg" << marker << 1013;
    QImage picture(64, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    QVERIFY(picture.save(&buffer, "JPEG"));
    QTest::newRow("JPEG cut inside its header") << "0014_cut.jpg" << jpeg.left(100) << 14;
    // The frame header claims 60000 x 60000 pixels: never decoded, never shown.
    QByteArray huge = jpeg;
    const int frame = huge.indexOf(QByteArray("\xFF\xC0", 2));
    QVERIFY(frame > 0);
    huge.replace(frame + 5, 4, QByteArray("\xEA\x60\xEA\x60", 4));
    QTest::newRow("JPEG claiming 60000 x 60000 pixels") << "0015_huge.jpg" << huge << 15;
}

void TstExternMedia::unreadablePictureLeavesNothingRunning()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    QFETCH(int, medium);
    const QString path = m_sd + QLatin1Char('/') + name;
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
    file.close();
    auto removeFile = qScopeGuard([path] {
        QFile::remove(path);
        QFile::remove(MediaFilesController::signaturePathFor(path));
        MediaFilesController::getInstance()->updateMediaModels();
    });
    const bool maker = medium > 1000;
    if (maker)
        sign(path, path); // a good signature: the check passes, the picture still cannot load
    MediaFilesController::getInstance()->updateMediaModels();

    select(quint16(medium));
    // Handed on at once, not left waiting behind an earlier flood of selections.
    QCOMPARE(MediaFilesController::getInstance()->selectedMediumNumber(), medium);
    if (maker)
        QTRY_VERIFY_WITH_TIMEOUT(m_events.contains(QStringLiteral("verified ") + path), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!preparing(), 10000);
    QCOMPARE(opensslRuns().size(), maker ? 1 : 0);
    // The display stays where it was and never tells the main control that a medium or
    // a picture shows.
    QCOMPARE(screen(), QStringLiteral("CooldownViewExt.qml"));
    for (const QString &event : qAsConst(m_events))
        QVERIFY2(!event.startsWith(QStringLiteral("view ")), qPrintable(event));
    for (int status : qAsConst(m_status))
        QCOMPARE(status & (kVideoBit | kImageBit), 0);
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
}

void TstExternMedia::mediumEndReturnsToTheDeviceState_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("end");   // "touch", "stop" (medium 0), "video end"
    QTest::addColumn<QString>("screen"); // the device's screen, shown again afterwards

    const struct { const char *state; const char *screen; } states[] = {
        { "error", "ErrorViewExt.qml" }, { "not ready", "Error2ViewExt.qml" }, { "cooling", "CooldownViewExt.qml" },
        { "cleaning", "CleanDeviceExt.qml" }, { "standby", "StartViewExtern.qml" } };
    for (const auto &s : states) {
        for (const char *end : { "picture touched", "picture stopped", "video ends", "video stopped" })
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(s.state, end))) << s.state << end << s.screen;
    }
}

void TstExternMedia::mediumEndReturnsToTheDeviceState()
{
    QFETCH(QString, state);
    QFETCH(QString, end);
    QFETCH(QString, screen);
    const bool video = end.startsWith(QLatin1String("video"));
    if (video && !m_haveVideo)
        QSKIP("gst-launch-1.0 is not installed");
    enterState(state);
    // A studio picture, or the half-second studio video.
    select(video ? 9 : 5);
    const QString view = video ? QStringLiteral("VideoPlayerView.qml") : QStringLiteral("AnimatedImageView.qml");
    QTRY_COMPARE_WITH_TIMEOUT(this->screen(), view, 10000);
    QTRY_VERIFY_WITH_TIMEOUT(lastStatus() & kVideoBit, 5000);
    m_screens.clear();
    if (end.endsWith(QLatin1String("touched"))) {
        QQuickWindow *window = qobject_cast<QQuickWindow *>(m_window);
        QVERIFY(window);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, QPoint(640, 400));
    } else if (end.endsWith(QLatin1String("stopped"))) {
        select(0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(this->screen(), screen, 10000);
    // The device's screen once, and it stays.
    QTest::qWait(100);
    QCOMPARE(m_screens, QStringList { screen });
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
}

void TstExternMedia::mediumNeverShownChangesNothing_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen"); // on show before, and after
    QTest::addColumn<int>("medium");

    const struct { const char *tag; const char *state; const char *screen; } where[] = {
        { "error screen", "error", "ErrorViewExt.qml" },
        { "device-not-ready screen", "not ready", "Error2ViewExt.qml" },
        // Opened from the start screen, as its comfort button does.
        { "comfort screen", "standby", "ComfortSetupViewExt.qml" } };
    const struct { const char *tag; int medium; } media[] = {
        { "missing medium", 42 }, { "empty picture", 21 }, { "JPEG start marker over no picture", 22 },
        { "badly signed maker picture", 1002 }, { "stop with nothing on show", 0 } };
    for (const auto &w : where) {
        for (const auto &m : media)
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(w.tag, m.tag))) << w.state << w.screen << m.medium;
    }
}

void TstExternMedia::mediumNeverShownChangesNothing()
{
    QFETCH(QString, state);
    QFETCH(QString, screen);
    QFETCH(int, medium);
    enterState(state);
    if (this->screen() != screen)
        m_appState->setCurrentScreen(screen);
    m_screens.clear();
    m_status.clear();
    const int from = m_events.size();
    select(quint16(medium));
    if (medium > 1000)
        QTRY_VERIFY_WITH_TIMEOUT(m_events.mid(from).contains(QStringLiteral("refused")), 10000);
    QTRY_VERIFY_WITH_TIMEOUT(!preparing(), 10000);
    QTest::qWait(200);
    QCOMPARE(m_screens, QStringList());
    QCOMPARE(this->screen(), screen);
    for (int status : qAsConst(m_status))
        QCOMPARE(status & (kVideoBit | kImageBit), 0);
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
}

void TstExternMedia::largePictureShownAtScreenSize_data()
{
    QTest::addColumn<int>("medium");
    QTest::addColumn<QSize>("shown"); // the decoded frame; empty: never shown
    // 8000 x 6000 fits the 1280 x 800 screen at 800 / 6000: 8000 * 800 / 6000 = 1066.7.
    QTest::newRow("8000 x 6000 JPEG") << 31 << QSize(1066, 800);
    // 8192 x 4096 at 1280 / 8192: 4096 * 1280 / 8192 = 640.
    QTest::newRow("8192 x 4096 PNG") << 32 << QSize(1280, 640);
    QTest::newRow("8193 x 4096 PNG, beyond the bound") << 33 << QSize();
}

// A picture larger than the screen is decoded at the screen's size and shown; only one whose
// decode would need more memory than the bound is refused.
void TstExternMedia::largePictureShownAtScreenSize()
{
    QFETCH(int, medium);
    QFETCH(QSize, shown);
    select(quint16(medium));
    if (shown.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(!preparing(), 20000);
        QTest::qWait(200);
        QCOMPARE(m_screens, QStringList());
        for (int status : qAsConst(m_status))
            QCOMPARE(status & (kVideoBit | kImageBit), 0);
        return;
    }
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 20000);
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), kVideoBit | kImageBit, 5000);
    QObject *picture = shownMedia();
    QVERIFY(picture);
    QCOMPARE(picture->property("sourceSize").toSize(), shown);
    QCOMPARE(shownFile(picture), MediaFilesController::getInstance()->selectedMediaFile());
}

void TstExternMedia::stateReportDuringPreparationWins_data()
{
    QTest::addColumn<int>("medium");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<bool>("onShow"); // a studio picture is on show when the medium is selected
    // An 8192 x 4096 PNG whose decode is held, an error reported meanwhile.
    QTest::newRow("large picture, error") << 32 << "error" << "ErrorViewExt.qml" << false;
    QTest::newRow("large picture, standby") << 32 << "standby" << "StartViewExtern.qml" << false;
    QTest::newRow("large picture replacing one on show, error") << 32 << "error" << "ErrorViewExt.qml" << true;
    // A maker's picture whose check is under way.
    QTest::newRow("maker picture under check, error") << 1001 << "error" << "ErrorViewExt.qml" << false;
    // A video that opens while the cleaning screen comes.
    QTest::newRow("studio video opening, cleaning") << 8 << "cleaning" << "CleanDeviceExt.qml" << false;
}

// The display handles the main control's reports while a medium is prepared (a decode is
// held at its start here, outside the GUI thread): the state's screen shows and wins, the
// medium selected before it never covers it and is never reported.
void TstExternMedia::stateReportDuringPreparationWins()
{
    QFETCH(int, medium);
    QFETCH(QString, state);
    QFETCH(QString, screen);
    QFETCH(bool, onShow);
    if (medium == 8 && !m_haveVideo)
        QSKIP("gst-launch-1.0 is not installed");
    if (onShow)
        show(5);
    MediaFilesController *media = MediaFilesController::getInstance();
    g_decodesHeld = 0;
    g_decodesOnGuiThread = 0;
    // The large picture's decode is held.
    g_gateArmed = medium == 32;
    // Whatever happens, no decode stays held.
    auto release = qScopeGuard([] {
        if (g_gateArmed) {
            g_gateArmed = false;
            g_decodeGate.release(g_decodesHeld);
        }
    });
    m_screens.clear();
    m_status.clear();
    const int from = m_events.size();
    select(quint16(medium));
    if (medium == 32)
        QTRY_COMPARE_WITH_TIMEOUT(int(g_decodesHeld), 1, 5000);
    enterState(state);
    if (medium == 32) {
        // Let the decode go: its picture is no longer wanted.
        g_gateArmed = false;
        g_decodeGate.release(1);
        QTRY_VERIFY_WITH_TIMEOUT(!media->isPictureDecoding(), 20000);
        QCOMPARE(int(g_decodesOnGuiThread), 0);
    } else if (medium == 1001) {
        QTRY_VERIFY_WITH_TIMEOUT(m_events.mid(from).contains(QStringLiteral("verified ") + media->selectedMediaFile()),
                                 10000);
        // A decode the check's result might have started has ended too.
        QTRY_VERIFY_WITH_TIMEOUT(!media->isPictureDecoding(), 20000);
    } else {
        // The player that opened the video has let go of it.
        QObject *probe = m_window->findChild<QObject *>(QStringLiteral("videoProbe"));
        QVERIFY(probe);
        QCOMPARE(probe->property("source").toUrl(), QUrl());
    }
    QCOMPARE(this->screen(), screen);
    QTRY_COMPARE(m_window->property("loadedScreen").toString(), screen);
    QCOMPARE(m_screens.filter(QStringLiteral("VideoPlayerView.qml")), QStringList());
    if (!onShow)
        QCOMPARE(m_screens.filter(QStringLiteral("AnimatedImageView.qml")), QStringList());
    // Nothing was reported as shown once the medium was selected (a picture on show before
    // it ended with the state's screen).
    QCOMPARE(lastStatus() & (kVideoBit | kImageBit), 0);
    for (int status : qAsConst(m_status)) {
        QCOMPARE(status & kVideoBit, 0);
        if (!onShow)
            QCOMPARE(status & kImageBit, 0);
    }
}

// An animated picture shows its frames in turn, each decoded once at the screen's size.
void TstExternMedia::animatedPictureShowsItsFrames()
{
    select(36);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 10000);
    QTRY_COMPARE_WITH_TIMEOUT(lastStatus() & (kVideoBit | kImageBit), kVideoBit | kImageBit, 5000);
    QObject *picture = shownMedia();
    QVERIFY(picture);
    // 2048 x 1024 fits the screen at 1280 / 2048: 1280 x 640.
    QCOMPARE(picture->property("sourceSize").toSize(), QSize(1280, 640));
    QSignalSpy frames(picture, SIGNAL(sourceChanged(QUrl)));
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 6, 10000);
    QStringList seen;
    for (const QList<QVariant> &args : qAsConst(frames))
        seen.append(args.at(0).toUrl().toString());
    // Each of the three frames in turn, again and again.
    QCOMPARE(seen.mid(3, 3), seen.mid(0, 3));
    QCOMPARE(QSet<QString>(seen.cbegin(), seen.cend()).size(), 3);
    QCOMPARE(shownFile(picture), MediaFilesController::getInstance()->selectedMediaFile());
}

// An animation's frames are each handed to the view once, however often they come round:
// each is then drawn from what was made of it the first time, not loaded again.
void TstExternMedia::animationFramesAreLoadedOnce()
{
    g_framesHanded.clear();
    g_countFrames = true;
    auto stopCounting = qScopeGuard([] { g_countFrames = false; });
    select(36);
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("AnimatedImageView.qml"), 10000);
    QObject *picture = shownMedia();
    QVERIFY(picture);
    QSignalSpy frames(picture, SIGNAL(sourceChanged(QUrl)));
    // Three frames of 40 ms: each has come round three times.
    QTRY_VERIFY_WITH_TIMEOUT(frames.count() >= 9, 10000);
    g_countFrames = false;
    QCOMPARE(g_framesHanded.size(), 3);
    for (auto it = g_framesHanded.cbegin(); it != g_framesHanded.cend(); ++it)
        QVERIFY2(it.value() == 1, qPrintable(QStringLiteral("%1 handed %2 times").arg(it.key()).arg(it.value())));
}

void TstExternMedia::unplayableVideoChangesNothing_data()
{
    QTest::addColumn<int>("medium");
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("screen");
    const struct { const char *tag; int medium; } videos[] = { { "random bytes", 34 }, { "clip cut short", 35 } };
    for (const auto &v : videos) {
        QTest::newRow(qPrintable(QStringLiteral("%1, comfort screen").arg(v.tag)))
            << v.medium << "standby" << "ComfortSetupViewExt.qml";
        QTest::newRow(qPrintable(QStringLiteral("%1, cool-down screen").arg(v.tag)))
            << v.medium << "cooling" << "CooldownViewExt.qml";
    }
}

// A studio video that cannot be played is never reported as running and leaves the
// screen on show, an open comfort screen too.
void TstExternMedia::unplayableVideoChangesNothing()
{
    QFETCH(int, medium);
    QFETCH(QString, state);
    QFETCH(QString, screen);
    if (!m_haveVideo)
        QSKIP("gst-launch-1.0 is not installed");
    enterState(state);
    if (this->screen() != screen)
        m_appState->setCurrentScreen(screen);
    QTRY_COMPARE(m_window->property("loadedScreen").toString(), screen);
    m_screens.clear();
    m_status.clear();
    // A clip cut before its index can keep the player waiting: it counts as unplayable
    // when it has not opened in time (shortened here).
    m_window->setProperty("videoPrepareInterval", 1500);
    auto restore = qScopeGuard([this] { m_window->setProperty("videoPrepareInterval", 10000); });
    select(quint16(medium));
    QTRY_VERIFY_WITH_TIMEOUT(!preparing(), 10000);
    QTest::qWait(200);
    QCOMPARE(m_screens, QStringList());
    QCOMPARE(this->screen(), screen);
    QCOMPARE(m_window->property("loadedScreen").toString(), screen);
    for (int status : qAsConst(m_status))
        QCOMPARE(status & kVideoBit, 0);
    QCOMPARE(lastStatus() & kVideoBit, 0);
}

int main(int argc, char **argv)
{
    g_previousHandler = qInstallMessageHandler(recordQmlProblems);
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstExternMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_externmedia.moc"
