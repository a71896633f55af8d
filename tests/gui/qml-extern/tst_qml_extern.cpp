// Qt Quick Test runner for the external display's documents. Each test document runs in
// its own process (one ctest per file), with the real controllers of the external role
// as context properties and "testDriver" to capture telegrams, drive the device state and
// collect QML warnings: every test takes them in its cleanup and fails on any it did not
// expect; warnings nobody took fail the run.

#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariantList>
#include <QVariantMap>
#include <QtQuickTest>

#include <cstdio>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30telegram.h"
#include "kx30telegrammanager.h"
#include "stylingcontroller.h"
#include "translationcontroller.h"

namespace {

QStringList g_qmlWarnings;
QtMessageHandler g_previousHandler = nullptr;
bool g_guarded = false;

bool fromQml(const QMessageLogContext &context, const QString &message)
{
    const QString file = QString::fromLatin1(context.file ? context.file : "");
    return file.endsWith(QLatin1String(".qml")) || message.contains(QLatin1String(".qml"))
           || message.contains(QLatin1String("qrc:/"));
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if ((type == QtWarningMsg || type == QtCriticalMsg) && fromQml(context, message))
        g_qmlWarnings.append(message);
    if (g_previousHandler)
        g_previousHandler(type, context, message);
}

} // namespace

// Captures every telegram the manager builds and sets what the main control would report.
class TestDriver : public QObject
{
    Q_OBJECT

public:
    TestDriver()
    {
        connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::telegramToSend, this,
                [this](kx30Telegram &telegram) {
                    QVariantList data;
                    for (char c : telegram.data())
                        data.append(int(uchar(c)));
                    QVariantMap entry;
                    entry.insert(QStringLiteral("receiver"), int(telegram.receiverAddress()));
                    entry.insert(QStringLiteral("command"), int(telegram.command()));
                    entry.insert(QStringLiteral("data"), data);
                    m_sent.append(entry);
                },
                Qt::DirectConnection);
    }

    // Installed from the test's initTestCase, after the test logger took the handler, so
    // that warnings are collected and still logged.
    Q_INVOKABLE void guardWarnings()
    {
        if (g_guarded)
            return;
        g_guarded = true;
        g_previousHandler = qInstallMessageHandler(messageHandler);
    }
    Q_INVOKABLE QStringList takeWarnings()
    {
        const QStringList taken = g_qmlWarnings;
        g_qmlWarnings.clear();
        return taken;
    }

    // A small picture in the private temporary folder; returns its absolute path.
    Q_INVOKABLE QString makePicture(const QString &fileName)
    {
        QDir().mkpath(QDir::tempPath() + QStringLiteral("/media"));
        const QString path = QDir::tempPath() + QStringLiteral("/media/") + fileName;
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(QColor(200, 120, 40));
        image.save(path, "PNG");
        return path;
    }

    // A short MJPEG clip (half a second) made with GStreamer; "" when gst-launch-1.0 is missing.
    Q_INVOKABLE QString makeVideo(const QString &fileName)
    {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
        if (tool.isEmpty())
            return QString();
        QDir().mkpath(QDir::tempPath() + QStringLiteral("/media"));
        const QString path = QDir::tempPath() + QStringLiteral("/media/") + fileName;
        QProcess gst;
        gst.start(tool, { QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("num-buffers=12"),
                          QStringLiteral("!"), QStringLiteral("video/x-raw,width=160,height=120,framerate=25/1"),
                          QStringLiteral("!"), QStringLiteral("jpegenc"), QStringLiteral("!"), QStringLiteral("avimux"),
                          QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path });
        if (!gst.waitForFinished(30000) || gst.exitCode() != 0)
            return QString();
        return path;
    }

    Q_INVOKABLE QVariantList sent() const { return m_sent; }
    Q_INVOKABLE void clear() { m_sent.clear(); }

    Q_INVOKABLE void setTanningSession(bool on) { Kx30TelegramManager::getInstance()->setIsTanningSession(on); }
    Q_INVOKABLE void setCooling(bool on) { Kx30TelegramManager::getInstance()->setIsCoolingState(on); }
    Q_INVOKABLE void setCleanDevice(bool on) { Kx30TelegramManager::getInstance()->setIsCleanDeviceState(on); }
    Q_INVOKABLE void setTanningProgram(int value) { ApplicationController::getInstance()->setTanningProgram(uchar(value)); }
    Q_INVOKABLE void setVelnix(int value) { ApplicationController::getInstance()->setVelnix(uint16_t(value)); }
    Q_INVOKABLE void setComfortFaceTanner(bool on) { ApplicationController::getInstance()->setComfortFaceTannerState(on); }
    Q_INVOKABLE void setComfortFaceFanLevel(int profileCode)
    {
        ApplicationController::getInstance()->setComfortFaceFanLevel(EnumProviderClass::ProfileValue(profileCode));
    }
    Q_INVOKABLE void nfcRead(bool ok) { emit ApplicationController::getInstance()->nfcReadSuccesfully(ok); }

private:
    QVariantList m_sent;
};

class Setup : public QObject
{
    Q_OBJECT

public slots:
    void applicationAvailable()
    {
        Kx30Ui::DataStorage::getInstance()->setZvDisplayType(Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL);
    }

    void qmlEngineAvailable(QQmlEngine *engine)
    {
        registerEnumProviderClass();
        QQmlContext *context = engine->rootContext();
        context->setContextProperty(QStringLiteral("StyleController"), Kx30Ui::StylingController::getInstance());
        context->setContextProperty(QStringLiteral("kx30TelegramManager"), Kx30TelegramManager::getInstance());
        context->setContextProperty(QStringLiteral("translationController"), TranslationController::getInstance());
        ApplicationController::getInstance()->init(engine);
        m_driver = new TestDriver;
        context->setContextProperty(QStringLiteral("testDriver"), m_driver);
    }

private:
    TestDriver *m_driver = nullptr;
};

int main(int argc, char **argv)
{
    qputenv("QT_QUICK_BACKEND", "software");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    Setup setup;
    const int result = quick_test_main_with_setup(argc, argv, "tst_qml_extern", nullptr, &setup);
    if (!g_qmlWarnings.isEmpty()) {
        for (const QString &w : qAsConst(g_qmlWarnings))
            std::fprintf(stderr, "QML warning no test took: %s\n", qPrintable(w));
        return result ? result : 1;
    }
    return result;
}

#include "tst_qml_extern.moc"
