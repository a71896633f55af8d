// The application controller's controller graph, screen state machine,
// service-menu data controller, error history and audio folders.
#include "applicationcontroller.h"

#include <QDebug>
#include <QMetaType>
#include <QQmlContext>
#include <QQmlEngine>
#include <QVariant>

#include "appstate.h"
#include "datastorage.h"
#include "deviceinfocontroller.h"
#include "kx30telegrammanager.h"
#include "screenstatemachine.h"

#include "startviewcontroller.h"
#include "errorcontroller.h"
#include "errorinfomodel.h"
#include "nfccontroller.h"
#include "updatecontroller.h"
#include "devicemaintenancecontroller.h"
#include "zvmusicplayer.h"
#include "airconditioncontroller.h"
#include "lampssetupcontroller.h"
#include "defaulttanningcontroller.h"
#include "audiosourcecontroller.h"
#include "voiceguidesetupcontroller.h"
#include "fansetupcontroller.h"
#include "speakersetupcontroller.h"
#include "audiomodel.h"
#include "deviceassemblycontroller.h"
#include "comfortsetupcontroller.h"
#include "aromasetupcontroller.h"
#include "brumixsetupcontroller.h"
#include "kalvorsetupcontroller.h"
#include "mediafilescontroller.h"
#include "mediaplaybackcontroller.h"

#include "psmdatacontroller.h"
#include "softwarelicenseinfocontrollerpsm.h"

namespace {

// Registers T as version 1.0 of a module named after the type: FanSetupController becomes
// available through the import Zv.Controller.FanSetupController 1.0. T has to be a QObject with a
// default constructor, since QML may create it, and the name must begin with a capital letter.
// Renaming a type therefore changes its import as well.
template <typename T>
void registerControllerType(const char* typeName)
{
    const QByteArray module = QByteArrayLiteral("Zv.Controller.") + typeName;
    qmlRegisterType<T>(module.constData(), 1, 0, typeName);
}

} // namespace

// Builds everything QML needs, so it has to run before the root documents are loaded; a binding
// evaluated earlier would not find the names. Call it once: there is no check for an earlier run,
// and a second one would create another set of objects and replace the pointers.
void ApplicationController::init(QQmlEngine* engine)
{
    m_engine = engine;
    m_rootContext = engine ? engine->rootContext() : nullptr;
    // Without an engine there is no root context, and the method leaves with all controllers still
    // null. The later methods have to cope with that state.
    if (!m_rootContext) {
        qDebug() << "Context or QQmlApplicationEngine is null!";
        return;
    }

    // The context object serves as parent here and for the controllers below. It may be null if
    // none has been set, and the objects then simply have no parent.
    m_appState = new AppState(engine, m_rootContext->contextObject());
    m_rootContext->setContextProperty(QStringLiteral("appState"), m_appState);

    // Signal argument types, so they can be queued and used from QML.
    qRegisterMetaType<signed char>("int8_t");
    // These aliases name built-in types, but a signal is looked up by the spelling in its
    // declaration. coolDownTimeChanged, for instance, is declared with uint16_t, so that name has
    // to be known as well as unsigned short.
    qRegisterMetaType<unsigned char>("uint8_t");
    qRegisterMetaType<unsigned short>("uint16_t");
    qRegisterMetaType<unsigned int>("uint32_t");
    qRegisterMetaType<EnumProviderClass::VelnixValid>("EnumProviderClass::VelnixValid");
    qRegisterMetaType<EnumProviderClass::GuiDeviceTypeFromGeraetePass>(
        "EnumProviderClass::GuiDeviceTypeFromGeraetePass");
    qRegisterMetaType<EnumProviderClass::CustomerVariant>("EnumProviderClass::CustomerVariant");

    // Registration only lets QML name and create the types. The shared instances are the context
    // properties set further down; the brumix, aroma and kalvor setup controllers are registered
    // but get no such instance in this method.
    registerControllerType<AirConditionController>("AirConditionController");
    registerControllerType<BrumixSetupController>("BrumixSetupController");
    registerControllerType<AromaSetupController>("AromaSetupController");
    registerControllerType<AudioSourceController>("AudioSourceController");
    registerControllerType<KalvorSetupController>("KalvorSetupController");
    registerControllerType<DeviceMaintenanceController>("DeviceMaintenanceController");
    registerControllerType<FanSetupController>("FanSetupController");
    registerControllerType<LampsSetupController>("LampsSetupController");
    registerControllerType<SpeakerSetupController>("SpeakerSetupController");
    // Registered directly because its module is Zv.Controller.StartView. The helper would derive
    // Zv.Controller.StartViewController and break the existing import.
    qmlRegisterType<StartViewController>("Zv.Controller.StartView", 1, 0, "StartViewController");
    registerControllerType<VoiceGuideSetupController>("VoiceGuideSetupController");
    registerControllerType<AudioModel>("AudioModel");
    registerControllerType<ErrorInfoModel>("ErrorInfoModel");
    registerControllerType<ComfortSetupController>("ComfortSetupController");

    // The objects for QML, in this order; they live until the process ends.
    QObject* const parent = m_rootContext->contextObject();

    m_deviceInfoController = new DeviceInfoController(parent);
    m_rootContext->setContextProperty(QStringLiteral("deviceInfoController"), m_deviceInfoController);

    m_startViewController = new StartViewController(parent);
    m_rootContext->setContextProperty(QStringLiteral("startViewController"), m_startViewController);
    m_errorController = new ErrorController(parent);
    m_rootContext->setContextProperty(QStringLiteral("errorController"), m_errorController);
    m_nfcController = new NfcController(parent);
    m_rootContext->setContextProperty(QStringLiteral("nfcController"), m_nfcController);
    m_updateController = new UpdateController(parent);
    m_rootContext->setContextProperty(QStringLiteral("updateController"), m_updateController);
    m_deviceMaintenanceController = new DeviceMaintenanceController(parent);
    m_rootContext->setContextProperty(QStringLiteral("deviceMaintenanceController"), m_deviceMaintenanceController);
    // The media library is a process-wide instance of its own, not created here.
    m_rootContext->setContextProperty(QStringLiteral("mediaFilesController"), MediaFilesController::getInstance());
    // The frames of the prepared picture, decoded in the media library's worker thread.
    engine->addImageProvider(QStringLiteral("medium"), new MediumImageProvider);
    m_errorInfoModel = new ErrorInfoModel(parent);
    m_rootContext->setContextProperty(QStringLiteral("errorInfoModel"), QVariant::fromValue(m_errorInfoModel));
    if (m_errorController)
        m_rootContext->setContextProperty(QStringLiteral("currentError"),
                                          QVariant(m_errorController->currentErrorCodes()));

    // The display type decides which further controllers exist. With a type that is neither
    // internal nor external both branches are skipped, and only the common controllers are
    // available.
    const auto displayType = Kx30Ui::DataStorage::getInstance()->getZvDisplayType();
    if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL) {
        m_zvMusicPlayer = new ZvMusicPlayer(parent);
        m_rootContext->setContextProperty(QStringLiteral("zvPlayer"), m_zvMusicPlayer);
        m_airConditionController = new AirConditionController(parent);
        m_rootContext->setContextProperty(QStringLiteral("airConditionController"), m_airConditionController);
        m_lampsSetupController = new LampsSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("lampsSetupController"), m_lampsSetupController);
        m_defaultTanningController = new DefaultTanningController(parent);
        m_rootContext->setContextProperty(QStringLiteral("defaultTanningController"), m_defaultTanningController);
        m_audioSourceController = new AudioSourceController(parent);
        m_rootContext->setContextProperty(QStringLiteral("audioSourceController"), m_audioSourceController);
        m_voiceGuideSetupController = new VoiceGuideSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("voiceGuideController"), m_voiceGuideSetupController);
        m_fanSetupController = new FanSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("fanSetupController"), m_fanSetupController);
        m_speakerSetupController = new SpeakerSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("speakerSetupController"), m_speakerSetupController);
        m_audioModel = new AudioModel(parent);
        m_rootContext->setContextProperty(QStringLiteral("audioListModel"), QVariant::fromValue(m_audioModel));
        m_deviceAssemblyController = new DeviceAssemblyController(parent);
        m_rootContext->setContextProperty(QStringLiteral("deviceAssemblyController"), m_deviceAssemblyController);
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        // Requested only after the audio model has been created, because addAudioFolder drops a
        // folder while m_audioModel is null.
        manager->requestAudioDirList();
        manager->requestEnabledAudioSources();
    } else if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL) {
        m_comfortSetupController = new ComfortSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("comfortSetupController"), m_comfortSetupController);
        // The selected medium's life on this display; the window follows it.
        auto* playback = new MediaPlaybackController(parent);
        // Connected before QML can see the object under its name. No member keeps the pointer; the
        // parent and the context property are what refer to it.
        playback->connectTo(Kx30TelegramManager::getInstance(), MediaFilesController::getInstance(), m_appState);
        m_rootContext->setContextProperty(QStringLiteral("mediaPlaybackController"), playback);
    }
    m_softwareLicenseInfoController = new SoftwareLicenseInfoControllerPsm(parent);
    m_rootContext->setContextProperty(QStringLiteral("softwareLicenseInfoController"),
                                      m_softwareLicenseInfoController);

}

void ApplicationController::startStateMachine()
{
    // Built once; a second call only starts a machine that is not running.
    if (m_stateMachine.initialState() == nullptr) {
        const int displayType = static_cast<int>(Kx30Ui::DataStorage::getInstance()->getZvDisplayType());
        // The build step has to set an initial state, since that is what keeps the next call from
        // building the states a second time. The pointers are handed over once, so init must have
        // filled them before.
        ScreenStateMachine::build(m_stateMachine, this, m_appState, displayType, m_deviceInfoController,
                                  updateController());
    }
    // QStateMachine starts asynchronously: the initial state is entered when control returns to
    // the event loop. A goTo signal emitted before that finds no active state and has no effect.
    if (!m_stateMachine.isRunning())
        m_stateMachine.start();
}

void ApplicationController::shutdown()
{
    // Only the state machine is stopped; the controllers stay as they are. The stop takes effect
    // through the event loop, so isRunning may still be true right after this call. The states are
    // kept, and a later startStateMachine can start them again.
    m_stateMachine.stop();
}

void ApplicationController::createPsmDataController()
{
    if (m_psmDataController)
        return;
    // Needs the root context from init. A predecessor that is still waiting to be retired does not
    // matter: its pointer was cleared, so a new controller is created beside it.
    m_psmDataController = new PsmDataController(m_rootContext);
}

void ApplicationController::deletePsmDataController()
{
    if (!m_psmDataController)
        return;
    // From here on no telegram reaches it (the decoder asks for the current one).
    PsmDataController* old = m_psmDataController;
    // Cleared before anything else, because retirePsmDataController takes a non-null pointer as
    // the sign that a new menu has been opened.
    m_psmDataController = nullptr;
    // While the menu's screen is shown (or about to be) its bindings read the page
    // controllers. The setup state is left before the next screen is chosen, the root
    // documents take that screen once the event loop is free, and the loader deletes the
    // old screen later: the controllers go only after that, queued behind it.
    const QLatin1String menu("qml-psm/MainView.qml");
    // Both names are tested since the chosen and the displayed screen can differ for a while.
    // Comparing only the end ignores whatever path prefix comes first.
    if (m_appState && (m_appState->currentScreen().endsWith(menu) || m_appState->shownScreen().endsWith(menu))) {
        // With old as context object the connection disappears together with it, and the queued
        // type runs the call from the event loop, not inside the emission. Until the next
        // showScreen the old controller stays alive.
        connect(m_appState, &AppState::showScreen, old, [this, old] { retirePsmDataController(old); },
                Qt::QueuedConnection);
        return;
    }
    retirePsmDataController(old);
}

void ApplicationController::retirePsmDataController(PsmDataController* old)
{
    // The pages' context properties go to null (names kept), unless a new menu has
    // published its own controllers meanwhile.
    if (m_rootContext && !m_psmDataController) {
        // Null values instead of missing names let a remaining binding read null; an unknown name
        // would raise a reference error. If a new controller exists, the names already belong to
        // it and must not be overwritten.
        for (const char* name : PsmDataController::kPageContextProperties)
            m_rootContext->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
    }
    // Removes each connection from the application state to the old controller, including the
    // waiting one made in deletePsmDataController, so a further showScreen does not start the
    // retirement again.
    if (m_appState)
        QObject::disconnect(m_appState, nullptr, old, nullptr);
    // Deleted later and not at once, because this may be running in a call delivered to old
    // itself.
    old->deleteLater();
}

PsmDataController* ApplicationController::psmDataController()
{
    if (!m_psmDataController)
        qWarning() << "Professional Setup Manager data controller is NULL!";
    return m_psmDataController;
}

DeviceAssemblyController* ApplicationController::deviceAssemblyController()
{
    // Null is normal on the external display, where init does not create this controller. The
    // warning does not stop the call, so the caller has to test the result.
    if (!m_deviceAssemblyController)
        qWarning() << "Device Assembly controller is NULL!";
    return m_deviceAssemblyController;
}

UpdateController* ApplicationController::updateController()
{
    if (!m_updateController)
        qWarning() << "Update controller is NULL!";
    return m_updateController;
}

SoftwareLicenseInfoControllerPsm* ApplicationController::softwareLicenseInfoController()
{
    if (!m_softwareLicenseInfoController)
        qWarning() << "Software license info controller is NULL";
    return m_softwareLicenseInfoController;
}

void ApplicationController::setErrorHistory(const QList<QDateTime>& times, const QList<quint16>& infoCodes,
                                            const QList<quint16>& deviceStates)
{
    // The model is created in init; a history that arrives earlier is dropped and not kept for
    // later.
    if (!m_errorInfoModel)
        return;
    const int count = m_errorHistoryCount;
    // Only a complete history, as long as the reported count, replaces the rows.
    if (times.size() != count || infoCodes.size() != count || deviceStates.size() != count)
        return;

    // Cleared only after the length check, so an incomplete history leaves the previous rows in
    // place.
    m_errorInfoModel->clearAll();
    for (int i = 0; i < count; ++i) {
        // Rotates the lists so that the entry at the start index comes first. With a count of 5
        // and a start of 3 the rows are taken from 3, 4, 0, 1 and 2. A count of 0 does not enter
        // the loop, so there is no division by zero.
        const int index = (i + m_errorHistoryStart) % count;
        // The numbers are passed as decimal text: an info code of 0x1F appears as 31.
        m_errorInfoModel->addEntry(times.at(index), QString::number(infoCodes.at(index)),
                                   QString::number(deviceStates.at(index)));
    }
}

void ApplicationController::addAudioFolder(const QString& name, int folderIndex)
{
    if (!m_audioModel)
        return;
    // Compared before the name is replaced below; afterwards a source such as AUX could no longer
    // match. The result is fixed when the row is added, so a later change of m_audioDir does not
    // move the mark through this method.
    const bool current = name == m_audioDir;
    QString rowName = name;
    // These four names stand for a source or the off state, not for a folder, and share one row
    // name. The comparison is exact, so a folder called Aux keeps its name. With AUX as name and
    // as m_audioDir, the row becomes TOP and is marked as current.
    if (name == QLatin1String("OFF") || name == QLatin1String("AUX") || name == QLatin1String("BLUETOOTH")
        || name == QLatin1String("STUDIO")) {
        rowName = QStringLiteral("TOP");
    }
    m_audioModel->addFolder(rowName, current, folderIndex);
}
