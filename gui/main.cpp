// The GUI program: one process per display, the role given on the command line.
#include "applicationcontroller.h"
#include "audiooutputnotice.h"
#include "btmodule.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "framebuffercontroller.h"
#include "kx30quitsignals.h"
#include "kx30telegramclient.h"
#include "kx30telegrammanager.h"
#include "stylingcontroller.h"
#include "touchcontroller.h"
#include "translationcontroller.h"

#include <QByteArray>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QDebug>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickItemGrabResult>
#include <QQuickWindow>
#include <QQmlContext>
#include <QUrl>
#include <QtQml>

#include <memory>

namespace {

const char *const kUncreatable = "This item cannot be created in QML.";

} // namespace

int main(int argc, char *argv[])
{
    // Before any Qt application object: the platform plugin takes the depth it finds.
    Kx30Ui::FramebufferController::getInstance()->setFrameBufferDepth(32);

    // No high-DPI scaling: the displays are fixed panels and the screens are laid out in
    // their device pixels, on a desktop too.
    QGuiApplication app(argc, argv);
    // A board without sound server or sound card is normal: said once, not at every video.
    AudioOutputNotice::install();
    QGuiApplication::setApplicationName(QStringLiteral("kx30"));
    QGuiApplication::setApplicationVersion(QStringLiteral(KX30_VERSION));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("kx30-gui program for internal and external display"));
    parser.addHelpOption();
    parser.addVersionOption();
    QCommandLineOption roleOption(QStringList() << QStringLiteral("r") << QStringLiteral("role"),
                                  QCoreApplication::translate("main", "Specify the role of the program"),
                                  QCoreApplication::translate("main", "\"internal\" or \"external\""));
    parser.addOption(roleOption);
    QCommandLineOption screenshotOption(QStringLiteral("screenshot"),
                                        QCoreApplication::translate("main", "Save the first screen drawn as a picture"),
                                        QCoreApplication::translate("main", "file"));
    parser.addOption(screenshotOption);
    parser.process(app);

    // The role decides everything that follows, so it is checked before any singleton,
    // thread or engine exists: a wrong role ends here with nothing to tear down.
    const QString role = parser.value(roleOption);
    Kx30Ui::DataStorage::DisplayType displayType;
    if (role == QLatin1String("external"))
        displayType = Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL;
    else if (role == QLatin1String("internal"))
        displayType = Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL;
    else
        parser.showHelp(1);

    Kx30Ui::DataStorage::getInstance()->setZvDisplayType(displayType);
    quint8 ownAddress;
    if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL) {
        qDebug() << "set external display";
        ownAddress = 148;
    } else {
        qDebug() << "set internal display";
        ownAddress = 200;
    }

    // systemd stops the GUI with SIGTERM: the event loop ends as when the window is closed,
    // and what follows it runs (the update notification servers close, the engine goes
    // first). A signal during the start-up ends the loop as soon as it runs.
    Kx30QuitSignals::install();

    // Destroyed before the objects its documents use (btModule, the broker client below):
    // the documents' bindings would read them while they go.
    auto engine = std::make_unique<QQmlApplicationEngine>();
    QQmlContext *rootContext = engine->rootContext();

    qmlRegisterUncreatableType<Kx30Ui::StylingController>("Zv.Kx30Ui.StylingController", 1, 0,
                                                          "StylingController", QString::fromLatin1(kUncreatable));
    qmlRegisterUncreatableType<Kx30TelegramManager>("Zv.AppLogic.Kx30TelegramManager", 1, 0,
                                                    "Kx30TelegramManager", QString::fromLatin1(kUncreatable));
    qmlRegisterUncreatableType<TranslationController>("Zv.AppLogic.TranslationController", 1, 0,
                                                      "TranslationController", QString::fromLatin1(kUncreatable));
    registerEnumProviderClass();

    // Creates the application controller, the data storage and the checksum worker.
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();

    rootContext->setContextProperty(QStringLiteral("StyleController"), Kx30Ui::StylingController::getInstance());

    BtModule btModule(rootContext->contextObject());
    rootContext->setContextProperty(QStringLiteral("btModule"), &btModule);

    QByteArray receiveAddresses;
    receiveAddresses.append(char(0x00));
    receiveAddresses.append(char(0x02));
    receiveAddresses.append(char(0x06));
    receiveAddresses.append(char(ownAddress));

    // Registers at the broker before returning; retries on its own while it is away.
    kx30TelegramClient client(ownAddress, receiveAddresses, quint16(ownAddress + 8080), nullptr);

    QObject::connect(manager, &Kx30TelegramManager::telegramToSend, &client, &kx30TelegramClient::onTelegramToSend,
                     Qt::DirectConnection);
    QObject::connect(&client, &kx30TelegramClient::telegramArrived, manager, &Kx30TelegramManager::onTelegramArrived,
                     Qt::DirectConnection);
    // A registration after this point (the broker was not there yet, still held the
    // address, or restarted) sends the start-up requests again: the ones below may be lost.
    QObject::connect(&client, &kx30TelegramClient::registered, manager, &Kx30TelegramManager::onBrokerRegistered);

    manager->requestLanguage();
    manager->requestDeviceType();

    rootContext->setContextProperty(QStringLiteral("kx30TelegramManager"), manager);
    rootContext->setContextProperty(QStringLiteral("translationController"), TranslationController::getInstance());

    ApplicationController::getInstance()->init(engine.get());

    QObject::connect(&app, &QGuiApplication::lastWindowClosed,
                     [] { ApplicationController::getInstance()->shutdown(); });

    if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL) {
        Kx30Ui::TouchController::getInstance()->initialize();
        engine->load(QUrl(QStringLiteral("qrc:/qml-intern/main.qml")));
    } else {
        engine->load(QUrl(QStringLiteral("qrc:/qml-extern/main.qml")));
    }

    if (engine->rootObjects().isEmpty())
        return -1;

    // One line once the window has drawn its first screen, for the scripts that wait for it
    // (a window that exists may still be black). With --screenshot the window's own
    // rendering of that screen is saved: a capture of the display could show another
    // window on top of it, or a frame the display has not shown yet.
    const QString screenshot = parser.value(screenshotOption);
    if (auto *window = qobject_cast<QQuickWindow *>(engine->rootObjects().first())) {
        auto *drawn = new QMetaObject::Connection;
        auto armed = std::make_shared<bool>(false);
        *drawn = QObject::connect(window, &QQuickWindow::frameSwapped, window, [drawn, armed, window, rootContext,
                                                                                screenshot] {
            const QObject *state = rootContext->contextProperty(QStringLiteral("appState")).value<QObject *>();
            const QString screen = state ? state->property("shownScreen").toString() : QString();
            if (screen.isEmpty())
                return;
            if (!*armed) {
                // This frame may have been rendered before the screen was loaded; the next
                // one, asked for now, holds it.
                *armed = true;
                window->update();
                return;
            }
            // Copies: the disconnect below releases this function's captures.
            QQuickWindow *const shown = window;
            const QString file = screenshot;
            QObject::disconnect(*drawn);
            delete drawn;
            qInfo().noquote() << "first screen drawn:" << screen;
            if (file.isEmpty())
                return;
            // The scene rendered once more into a picture: the same on every platform (a
            // grab of the window needs a backing store that the offscreen platform lacks).
            const QSharedPointer<QQuickItemGrabResult> grab = shown->contentItem()->grabToImage();
            if (!grab) {
                qWarning().noquote() << "screenshot not saved:" << file;
                return;
            }
            // The result lives until its picture is saved; it is released outside its own signal.
            auto keep = std::make_shared<QSharedPointer<QQuickItemGrabResult>>(grab);
            QObject::connect(grab.data(), &QQuickItemGrabResult::ready, shown, [keep, shown, file] {
                const QQuickItemGrabResult *result = keep->data();
                if (result->saveToFile(file))
                    qInfo().noquote() << "screenshot saved:" << file;
                else
                    qWarning().noquote() << "screenshot not saved:" << file;
                QMetaObject::invokeMethod(shown, [keep] { keep->reset(); }, Qt::QueuedConnection);
            });
        });
    }
    const int result = app.exec();
    engine.reset();
    return result;
}
