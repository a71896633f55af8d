// The external display's media playback end to end: the real window, the real media
// library on an SD card below the test's private root, the real openssl with a key pair
// made here, and the main control's medium selection arriving as a telegram. Checks which
// screen shows, when, and the playing and picture bits reported to the main control.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlContext>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>

#include "applicationcontroller.h"
#include "appstate.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30platformpath.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"
#include "mediafilescontroller.h"
#include "stylingcontroller.h"
#include "translationcontroller.h"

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

} // namespace

class TstExternMedia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void missingMediumChangesNothing();
    void studioPictureShowsWithoutCheck();
    void makerPictureOnlyAfterVerification();
    void makerMediumWithBadSignatureNeverShows_data();
    void makerMediumWithBadSignatureNeverShows();
    void touchOnPictureReturnsToCoolDown();
    void studioVideoPlaysToItsEnd();

private:
    void select(quint16 medium);
    QString screen() const { return m_appState->currentScreen(); }
    // The unit status as last reported to the main control (a repeated bit is not sent again).
    int lastStatus() const { return Kx30TelegramManager::getInstance()->unitStatus(); }
    QStringList opensslRuns() const;
    void sign(const QString &file, const QString &signedContentFrom);

    QString m_sd;
    QString m_work;
    QString m_openssl;
    QQmlApplicationEngine *m_engine = nullptr;
    AppState *m_appState = nullptr;
    QObject *m_window = nullptr;
    QList<int> m_status;
    QStringList m_screens;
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
    wrapper.write(QStringLiteral("#!/bin/sh\necho \"$*\" >> '%1/openssl.log'\nexec '%2' \"$@\"\n")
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
    sign(m_sd + QStringLiteral("/de_de/1001_welcome.png"), m_sd + QStringLiteral("/de_de/1001_welcome.png"));
    // A signature over other bytes: the check must fail.
    sign(m_sd + QStringLiteral("/de_de/1002_tampered.png"), m_work + QStringLiteral("/other.png"));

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
    QCOMPARE(MediaFilesController::getInstance()->languageFolder(), m_sd + QStringLiteral("/de_de"));

    m_engine->load(QUrl(QStringLiteral("qrc:/qml-extern/main.qml")));
    QCOMPARE(m_engine->rootObjects().size(), 1);
    m_window = m_engine->rootObjects().first();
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
    manager->setIsTanningSession(false);
    manager->setIsCleanDeviceState(false);
    manager->setIsCoolingState(true);
    m_appState->setCurrentScreen(QStringLiteral("CooldownViewExt.qml"));
    QTest::qWait(20);
    QFile::remove(m_work + QStringLiteral("/openssl.log"));
    m_status.clear();
    m_screens.clear();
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
    QCOMPARE(screen(), QStringLiteral("AnimatedImageView.qml"));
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
    QTest::addColumn<bool>("cooling");
    QTest::addColumn<bool>("cleaning");
    QTest::addColumn<QString>("back");
    QTest::newRow("cooling") << true << false << "CooldownViewExt.qml";
    QTest::newRow("cleaning") << false << true << "CleanDeviceExt.qml";
    QTest::newRow("standby") << false << false << "StartViewExtern.qml";
}

void TstExternMedia::makerMediumWithBadSignatureNeverShows()
{
    QFETCH(bool, cooling);
    QFETCH(bool, cleaning);
    QFETCH(QString, back);
    Kx30TelegramManager::getInstance()->setIsCoolingState(cooling);
    Kx30TelegramManager::getInstance()->setIsCleanDeviceState(cleaning);
    m_appState->setCurrentScreen(QStringLiteral("ErrorViewExt.qml"));
    m_screens.clear();
    select(1002);
    QTRY_COMPARE_WITH_TIMEOUT(m_screens, QStringList { back }, 10000);
    QTest::qWait(200);
    QCOMPARE(m_screens, QStringList { back });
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
    QCOMPARE(screen(), QStringLiteral("VideoPlayerView.qml"));
    QTRY_VERIFY_WITH_TIMEOUT(std::any_of(m_status.cbegin(), m_status.cend(), [](int s) { return s & kVideoBit; }),
                             10000);
    // At its end the display returns to the cool-down screen and reports the video gone.
    QTRY_COMPARE_WITH_TIMEOUT(screen(), QStringLiteral("CooldownViewExt.qml"), 10000);
    QCOMPARE(lastStatus() & kVideoBit, 0);
    QCOMPARE(opensslRuns(), QStringList());
}

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    TstExternMedia test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_externmedia.moc"
