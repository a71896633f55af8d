#include "qmltestsetup.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QMetaProperty>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QStandardPaths>
#include <QtQml>
#include <QtTest>
#include <QtTest/private/qtestlog_p.h>

#include <limits>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30localsocket.h"
#include "kx30platformpath.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"
#include "stylingcontroller.h"
#include "systemconfigdir.h"
#include "translationcontroller.h"

namespace {

const char *const kUncreatable = "This item cannot be created in QML.";
QtMessageHandler previousHandler = nullptr;
int strayCount = 0;
Kx30QmlHarness *theHarness = nullptr;

// Messages of the QML engine name the document they come from; console.warn and
// console.error arrive in the "qml" and "js" categories.
bool fromQml(const QMessageLogContext &context, const QString &message)
{
    const QByteArray category = context.category ? QByteArray(context.category) : QByteArray();
    if (category == "qml" || category == "js")
        return true;
    return message.contains(QLatin1String("qrc:/")) || message.contains(QLatin1String("file:/"))
        || message.contains(QLatin1String(".qml")) || message.startsWith(QLatin1String("QML "));
}

// Until the build generates the pictures, the resources hold none and a missing picture
// is only reported; once there are pictures, every missing one fails.
bool picturesMissingFromBuild()
{
    static const bool missing = !QDir(QStringLiteral(":/media-intern")).exists()
        && !QDir(QStringLiteral(":/media-custom-helper")).exists();
    return missing;
}

void qmlMessageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const int ignoredBefore = QTestLog::unhandledIgnoreMessages();
    if (previousHandler)
        previousHandler(type, context, message);
    const bool expected = QTestLog::unhandledIgnoreMessages() < ignoredBefore;
    if (type == QtDebugMsg || type == QtInfoMsg || expected || !fromQml(context, message))
        return;
    if (message.contains(QLatin1String("Cannot open: qrc:/")) && picturesMissingFromBuild())
        return;
    if (QTest::currentTestFunction()) {
        const QByteArray text = "QML warning: " + message.toUtf8();
        QTest::qFail(text.constData(), context.file ? context.file : __FILE__, context.line);
    } else {
        ++strayCount;
        fprintf(stderr, "FAIL: QML warning outside a test function: %s\n", qPrintable(message));
    }
}

void telegramCaptured(kx30Telegram &telegram)
{
    if (theHarness)
        theHarness->captured(telegram);
}

} // namespace

Kx30QmlHarness::Kx30QmlHarness(bool realControllers, bool internalDisplay, QObject *parent)
    : QObject(parent)
    , m_real(realControllers)
    , m_internal(internalDisplay)
    , m_mainWidth(internalDisplay ? 800 : 1280)
    , m_mainHeight(internalDisplay ? 480 : 800)
{
}

void Kx30QmlHarness::attach(QQmlEngine *engine)
{
    m_engine = engine;
    m_sent.clear();
    m_calls.clear();
}

void Kx30QmlHarness::clearSent()
{
    m_sent.clear();
    emit sentChanged();
}

void Kx30QmlHarness::clearCalls()
{
    m_calls.clear();
    emit callsChanged();
}

void Kx30QmlHarness::captured(const kx30Telegram &telegram)
{
    QVariantList data;
    const QByteArray bytes = telegram.data();
    for (char b : bytes)
        data.append(int(quint8(b)));
    QVariantMap entry;
    entry.insert(QStringLiteral("receiver"), int(telegram.receiverAddress()));
    entry.insert(QStringLiteral("sender"), int(telegram.senderAddress()));
    entry.insert(QStringLiteral("command"), int(telegram.command()));
    entry.insert(QStringLiteral("data"), data);
    entry.insert(QStringLiteral("hex"), QString::fromLatin1(bytes.toHex(' ')));
    m_sent.append(entry);
    emit sentChanged();
}

void Kx30QmlHarness::inject(int sender, int command, const QVariantList &data)
{
    if (!m_real) {
        qWarning("harness.inject needs the real controllers (SETUP real)");
        return;
    }
    QByteArray bytes;
    for (const QVariant &v : data)
        bytes.append(char(v.toInt()));
    const uchar own = m_internal ? 200 : 148;
    Kx30TelegramManager::getInstance()->onTelegramArrived(
        kx30Telegram(0, own, uchar(sender), uchar(command), bytes));
}

void Kx30QmlHarness::setServiceMenuActive(bool active)
{
    if (!m_real) {
        qWarning("harness.setServiceMenuActive needs the real controllers (SETUP real)");
        return;
    }
    Kx30TelegramManager::getInstance()->onPsmModeActiveChanged(active);
}

void Kx30QmlHarness::setContextProperty(const QString &name, const QVariant &value)
{
    if (m_engine)
        m_engine->rootContext()->setContextProperty(name, value);
}

QString Kx30QmlHarness::hex(const QVariantList &bytes) const
{
    QByteArray out;
    for (const QVariant &v : bytes)
        out.append(char(v.toInt()));
    return QString::fromLatin1(out.toHex(' '));
}

QString Kx30QmlHarness::samplePicturePath() const
{
    const QString path = QDir::tempPath() + QStringLiteral("/kx30-sample-picture.png");
    if (!QFile::exists(path)) {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::darkCyan);
        image.save(path);
    }
    return path;
}

QString Kx30QmlHarness::undecodablePicturePath() const
{
    const QString path = QDir::tempPath() + QStringLiteral("/kx30-undecodable-picture.jpg");
    if (!QFile::exists(path)) {
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray("\xFF\xD8\xFF\xE0 this is no picture at all, only some text"));
    }
    return path;
}

QString Kx30QmlHarness::sampleVideoPath() const
{
    const QString path = QDir::tempPath() + QStringLiteral("/kx30-sample-video.mp4");
    if (QFile::exists(path))
        return path;
    const QString gst = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (gst.isEmpty())
        return QString();
    // Motion JPEG in an MP4 container, from the GStreamer plugins the install script brings.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(gst, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=250"),
                        QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=100,framerate=25/1"),
                        QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("!"), QStringLiteral("qtmux"),
                        QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        QFile::remove(path);
        return QString();
    }
    return path;
}

void Kx30QmlHarness::keepGrab(QObject *grabResult)
{
    m_kept = grabResult ? grabResult->property("image").value<QImage>() : QImage();
}

QString Kx30QmlHarness::imagePixel(int x, int y) const
{
    if (m_kept.isNull() || !m_kept.rect().contains(x, y))
        return QString();
    return QColor(m_kept.pixel(x, y)).name();
}

bool Kx30QmlHarness::writeSystemFile(const QString &absolutePath, const QString &text) const
{
    // Never below the real system: only into a private system root.
    if (!Kx30::hasPlatformRoot() || !absolutePath.startsWith(QLatin1Char('/')) || absolutePath.contains(QLatin1String("..")))
        return false;
    const QString path = Kx30::platformPath(absolutePath);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(text.toUtf8()) == text.toUtf8().size();
}

bool Kx30QmlHarness::holdLocalName(const QString &name, bool held) const
{
    // Only inside a private folder of the test.
    if (!qEnvironmentVariableIsSet("KX30_TEST_DIR") || name.contains(QLatin1Char('/')))
        return false;
    // The socket folder (and with it every name) cannot be had while the temporary folder
    // that holds it is missing: the temporary folder is pointed at a place that is not there.
    static QByteArray s_tmp;
    const QByteArray missing = qgetenv("KX30_TEST_DIR") + "/no-temporary-folder";
    if (held) {
        if (qgetenv("TMPDIR") != missing)
            s_tmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", missing);
        return !QFileInfo::exists(QFile::decodeName(missing));
    }
    if (s_tmp.isEmpty())
        return false;
    qputenv("TMPDIR", s_tmp);
    return QFileInfo(Kx30Local::socketFolder()).isDir();
}

void Kx30QmlHarness::setBackgroundColor(const QVariant &color)
{
    record(QStringLiteral("setBackgroundColor(%1)").arg(color.value<QColor>().name()));
}

QString Kx30QmlHarness::call(const char *name, bool value)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(name), value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Kx30QmlHarness::record(const QString &call)
{
    m_calls.append(call);
    emit callsChanged();
}

Kx30QmlTestSetup::Kx30QmlTestSetup(const QString &kind, const QString &display, int theme, const QString &testDir)
    : m_real(kind == QLatin1String("real"))
    , m_internal(display != QLatin1String("external"))
    , m_theme(theme)
    , m_testDir(testDir)
{
}

int Kx30QmlTestSetup::strayWarnings()
{
    return strayCount;
}

void Kx30QmlTestSetup::prepareSystemRoot()
{
    // The themes come from style.ini in the system configuration folder; the isolated
    // test root starts without one.
    const QString target = Kx30Ui::systemConfigDirectory() + QStringLiteral("/kx30/style.ini");
    // Never below the real /etc: only into a private system root.
    if (!qEnvironmentVariableIsEmpty("KX30_SYSROOT") && !QFile::exists(target)) {
        QDir().mkpath(QFileInfo(target).absolutePath());
        QFile::copy(QStringLiteral(KX30_SOURCE_DIR "/ui/style.ini"), target);
    }
    Kx30Ui::applySystemConfigDirectory();
}

void Kx30QmlTestSetup::applicationAvailable()
{
    prepareSystemRoot();
    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(
        m_internal ? Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL : Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL);
    // The values load on a change of theme, and the controller starts on the default one.
    auto *style = Kx30Ui::StylingController::getInstance();
    const auto theme = static_cast<Kx30Ui::StylingController::Theme>(m_theme);
    style->Initialize(theme == Kx30Ui::StylingController::TAVOLI_THEME ? Kx30Ui::StylingController::PELLIX_THEME
                                                                          : Kx30Ui::StylingController::TAVOLI_THEME);
    style->Initialize(theme);

    qmlRegisterUncreatableType<Kx30Ui::StylingController>("Zv.Kx30Ui.StylingController", 1, 0, "StylingController",
                                                          QString::fromLatin1(kUncreatable));
    qmlRegisterUncreatableType<Kx30TelegramManager>("Zv.AppLogic.Kx30TelegramManager", 1, 0, "Kx30TelegramManager",
                                                    QString::fromLatin1(kUncreatable));
    qmlRegisterUncreatableType<TranslationController>("Zv.AppLogic.TranslationController", 1, 0,
                                                      "TranslationController", QString::fromLatin1(kUncreatable));
    registerEnumProviderClass();

    m_harness = new Kx30QmlHarness(m_real, m_internal, this);
    theHarness = m_harness;
    if (m_real) {
        // Captured here instead of being handed to a broker client.
        QObject::connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::telegramToSend, m_harness,
                         &telegramCaptured, Qt::DirectConnection);
        // The screens are tested here, not the start-up: its asks again once a second while
        // no program is reported would land in whatever a test happens to capture then.
        Kx30TelegramManager::getInstance()->setStartupAskInterval(std::numeric_limits<int>::max());
    }
}

void Kx30QmlTestSetup::qmlEngineAvailable(QQmlEngine *engine)
{
    if (!previousHandler) {
        // QtTest installs its message handler when it starts logging, which the first
        // TestCase does only once it runs; started here, ours can go in front of it.
        QQmlComponent starter(engine);
        starter.setData("import QtTest 1.2\nTestResult {}", QUrl(QStringLiteral("qrc:/kx30-harness-start.qml")));
        QScopedPointer<QObject> result(starter.create());
        if (!result || !QMetaObject::invokeMethod(result.data(), "startLogging"))
            qFatal("QML test harness: cannot start QtTest's logging");
        previousHandler = qInstallMessageHandler(qmlMessageHandler);
    }
    prepareEngine(engine);
}

void Kx30QmlTestSetup::prepareEngine(QQmlEngine *engine)
{
    QQmlContext *root = engine->rootContext();
    root->setContextProperty(QStringLiteral("StyleController"), Kx30Ui::StylingController::getInstance());
    root->setContextProperty(QStringLiteral("translationController"), TranslationController::getInstance());
    root->setContextProperty(QStringLiteral("harness"), m_harness);
    if (m_real) {
        root->setContextProperty(QStringLiteral("kx30TelegramManager"), Kx30TelegramManager::getInstance());
        // Each test file gets its own engine and so its own controllers.
        ApplicationController::getInstance()->init(engine);
    } else {
        loadFakes(engine);
    }
    // After the controllers exist: they are parented to the context object otherwise.
    root->setContextObject(m_harness);
    // The requests the controllers send when they are built are not the test's.
    m_harness->attach(engine);
}

void Kx30QmlTestSetup::loadFakes(QQmlEngine *engine)
{
    const QString path = m_testDir + QStringLiteral("/fakes.qml");
    if (!QFile::exists(path))
        return;
    QQmlComponent component(engine, QUrl::fromLocalFile(path));
    QObject *fakes = component.create();
    if (!fakes) {
        qWarning().noquote() << "fakes.qml:" << component.errorString();
        ++strayCount;
        return;
    }
    fakes->setParent(engine);
    const QMetaObject *mo = fakes->metaObject();
    for (int i = QObject::staticMetaObject.propertyCount(); i < mo->propertyCount(); ++i) {
        const QMetaProperty prop = mo->property(i);
        QObject *object = prop.read(fakes).value<QObject *>();
        if (object)
            engine->rootContext()->setContextProperty(QString::fromLatin1(prop.name()), object);
    }
}

void Kx30QmlTestSetup::cleanupTestCase()
{
    theHarness = nullptr;
}
