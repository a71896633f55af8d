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

// Controllers of the customer screens, the media library, the service menu
// and the licence viewer join the graph as their classes land.
#if __has_include("startviewcontroller.h")
#include "startviewcontroller.h"
#define KX30_HAVE_START_VIEW_CONTROLLER 1
#endif
#if __has_include("errorcontroller.h")
#include "errorcontroller.h"
#define KX30_HAVE_ERROR_CONTROLLER 1
#endif
#if __has_include("errorinfomodel.h")
#include "errorinfomodel.h"
#define KX30_HAVE_ERROR_INFO_MODEL 1
#endif
#if __has_include("nfccontroller.h")
#include "nfccontroller.h"
#define KX30_HAVE_NFC_CONTROLLER 1
#endif
#if __has_include("updatecontroller.h")
#include "updatecontroller.h"
#define KX30_HAVE_UPDATE_CONTROLLER 1
#endif
#if __has_include("devicemaintenancecontroller.h")
#include "devicemaintenancecontroller.h"
#define KX30_HAVE_DEVICE_MAINTENANCE_CONTROLLER 1
#endif
#if __has_include("mediafilescontroller.h")
#include "mediafilescontroller.h"
#define KX30_HAVE_MEDIA_FILES_CONTROLLER 1
#endif
#if __has_include("zvmusicplayer.h")
#include "zvmusicplayer.h"
#define KX30_HAVE_ZV_MUSIC_PLAYER 1
#endif
#if __has_include("airconditioncontroller.h")
#include "airconditioncontroller.h"
#define KX30_HAVE_AIR_CONDITION_CONTROLLER 1
#endif
#if __has_include("lampssetupcontroller.h")
#include "lampssetupcontroller.h"
#define KX30_HAVE_LAMPS_SETUP_CONTROLLER 1
#endif
#if __has_include("defaulttanningcontroller.h")
#include "defaulttanningcontroller.h"
#define KX30_HAVE_DEFAULT_TANNING_CONTROLLER 1
#endif
#if __has_include("audiosourcecontroller.h")
#include "audiosourcecontroller.h"
#define KX30_HAVE_AUDIO_SOURCE_CONTROLLER 1
#endif
#if __has_include("voiceguidesetupcontroller.h")
#include "voiceguidesetupcontroller.h"
#define KX30_HAVE_VOICE_GUIDE_SETUP_CONTROLLER 1
#endif
#if __has_include("fansetupcontroller.h")
#include "fansetupcontroller.h"
#define KX30_HAVE_FAN_SETUP_CONTROLLER 1
#endif
#if __has_include("speakersetupcontroller.h")
#include "speakersetupcontroller.h"
#define KX30_HAVE_SPEAKER_SETUP_CONTROLLER 1
#endif
#if __has_include("audiomodel.h")
#include "audiomodel.h"
#define KX30_HAVE_AUDIO_MODEL 1
#endif
#if __has_include("deviceassemblycontroller.h")
#include "deviceassemblycontroller.h"
#define KX30_HAVE_DEVICE_ASSEMBLY_CONTROLLER 1
#endif
#if __has_include("comfortsetupcontroller.h")
#include "comfortsetupcontroller.h"
#define KX30_HAVE_COMFORT_SETUP_CONTROLLER 1
#endif
#if __has_include("softwarelicenseinfocontrollerpsm.h")
#include "softwarelicenseinfocontrollerpsm.h"
#define KX30_HAVE_SOFTWARE_LICENSE_INFO_CONTROLLER 1
#endif
#if __has_include("psmdatacontroller.h")
#include "psmdatacontroller.h"
#define KX30_HAVE_PSM_DATA_CONTROLLER 1
#endif
#if __has_include("airconditioncontroller.h") && __has_include("brumixsetupcontroller.h") \
    && __has_include("aromasetupcontroller.h") && __has_include("kalvorsetupcontroller.h")
#include "aromasetupcontroller.h"
#include "brumixsetupcontroller.h"
#include "kalvorsetupcontroller.h"
#define KX30_HAVE_SWITCH_CONTROLLERS 1
#endif

namespace {

// Context properties of the service-menu pages; cleared before the data
// controller and its pages go, so no QML binding reaches a deleted page.
const char* const kPsmPageContextProperties[] = {
    "lightingControllerPsm",
    "viewsAndOperationController",
    "videosAndPicturesController",
    "brumixAromaControllerPsm",
    "operatingHoursController",
    "deviceInfoControllerPsm",
    "soundControllerPsm",
    "kalvorAndFanController",
    "networkSettingsController",
};

template <typename T>
void registerControllerType(const char* typeName)
{
    const QByteArray module = QByteArrayLiteral("Zv.Controller.") + typeName;
    qmlRegisterType<T>(module.constData(), 1, 0, typeName);
}

} // namespace

void ApplicationController::init(QQmlEngine* engine)
{
    m_engine = engine;
    m_rootContext = engine ? engine->rootContext() : nullptr;
    if (!m_rootContext) {
        qDebug() << "Context or QQmlApplicationEngine is null!";
        return;
    }

    m_appState = new AppState(engine, m_rootContext->contextObject());
    m_rootContext->setContextProperty(QStringLiteral("appState"), m_appState);

    // Signal argument types, so they can be queued and used from QML.
    qRegisterMetaType<signed char>("int8_t");
    qRegisterMetaType<unsigned char>("uint8_t");
    qRegisterMetaType<unsigned short>("uint16_t");
    qRegisterMetaType<unsigned int>("uint32_t");
    qRegisterMetaType<EnumProviderClass::VelnixValid>("EnumProviderClass::VelnixValid");
    qRegisterMetaType<EnumProviderClass::GuiDeviceTypeFromGeraetePass>(
        "EnumProviderClass::GuiDeviceTypeFromGeraetePass");
    qRegisterMetaType<EnumProviderClass::CustomerVariant>("EnumProviderClass::CustomerVariant");

#ifdef KX30_HAVE_SWITCH_CONTROLLERS
    registerControllerType<AirConditionController>("AirConditionController");
    registerControllerType<BrumixSetupController>("BrumixSetupController");
    registerControllerType<AromaSetupController>("AromaSetupController");
#endif
#ifdef KX30_HAVE_AUDIO_SOURCE_CONTROLLER
    registerControllerType<AudioSourceController>("AudioSourceController");
#endif
#ifdef KX30_HAVE_SWITCH_CONTROLLERS
    registerControllerType<KalvorSetupController>("KalvorSetupController");
#endif
#ifdef KX30_HAVE_DEVICE_MAINTENANCE_CONTROLLER
    registerControllerType<DeviceMaintenanceController>("DeviceMaintenanceController");
#endif
#ifdef KX30_HAVE_FAN_SETUP_CONTROLLER
    registerControllerType<FanSetupController>("FanSetupController");
#endif
#ifdef KX30_HAVE_LAMPS_SETUP_CONTROLLER
    registerControllerType<LampsSetupController>("LampsSetupController");
#endif
#ifdef KX30_HAVE_SPEAKER_SETUP_CONTROLLER
    registerControllerType<SpeakerSetupController>("SpeakerSetupController");
#endif
#ifdef KX30_HAVE_START_VIEW_CONTROLLER
    qmlRegisterType<StartViewController>("Zv.Controller.StartView", 1, 0, "StartViewController");
#endif
#ifdef KX30_HAVE_VOICE_GUIDE_SETUP_CONTROLLER
    registerControllerType<VoiceGuideSetupController>("VoiceGuideSetupController");
#endif
#ifdef KX30_HAVE_AUDIO_MODEL
    registerControllerType<AudioModel>("AudioModel");
#endif
#ifdef KX30_HAVE_ERROR_INFO_MODEL
    registerControllerType<ErrorInfoModel>("ErrorInfoModel");
#endif
#ifdef KX30_HAVE_COMFORT_SETUP_CONTROLLER
    registerControllerType<ComfortSetupController>("ComfortSetupController");
#endif

    // The objects for QML, in this order; they live until the process ends.
    QObject* const parent = m_rootContext->contextObject();

    m_deviceInfoController = new DeviceInfoController(parent);
    m_rootContext->setContextProperty(QStringLiteral("deviceInfoController"), m_deviceInfoController);

#ifdef KX30_HAVE_START_VIEW_CONTROLLER
    m_startViewController = new StartViewController(parent);
    m_rootContext->setContextProperty(QStringLiteral("startViewController"), m_startViewController);
#endif
#ifdef KX30_HAVE_ERROR_CONTROLLER
    m_errorController = new ErrorController(parent);
    m_rootContext->setContextProperty(QStringLiteral("errorController"), m_errorController);
#endif
#ifdef KX30_HAVE_NFC_CONTROLLER
    m_nfcController = new NfcController(parent);
    m_rootContext->setContextProperty(QStringLiteral("nfcController"), m_nfcController);
#endif
#ifdef KX30_HAVE_UPDATE_CONTROLLER
    m_updateController = new UpdateController(parent);
    m_rootContext->setContextProperty(QStringLiteral("updateController"), m_updateController);
#endif
#ifdef KX30_HAVE_DEVICE_MAINTENANCE_CONTROLLER
    m_deviceMaintenanceController = new DeviceMaintenanceController(parent);
    m_rootContext->setContextProperty(QStringLiteral("deviceMaintenanceController"), m_deviceMaintenanceController);
#endif
#ifdef KX30_HAVE_MEDIA_FILES_CONTROLLER
    m_rootContext->setContextProperty(QStringLiteral("mediaFilesController"), MediaFilesController::getInstance());
#endif
#ifdef KX30_HAVE_ERROR_INFO_MODEL
    m_errorInfoModel = new ErrorInfoModel(parent);
    m_rootContext->setContextProperty(QStringLiteral("errorInfoModel"), QVariant::fromValue(m_errorInfoModel));
#endif
#ifdef KX30_HAVE_ERROR_CONTROLLER
    if (m_errorController)
        m_rootContext->setContextProperty(QStringLiteral("currentError"),
                                          QVariant(m_errorController->currentErrorCodes()));
#endif

    const auto displayType = Kx30Ui::DataStorage::getInstance()->getZvDisplayType();
    if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL) {
#ifdef KX30_HAVE_ZV_MUSIC_PLAYER
        m_zvMusicPlayer = new ZvMusicPlayer(parent);
        m_rootContext->setContextProperty(QStringLiteral("zvPlayer"), m_zvMusicPlayer);
#endif
#ifdef KX30_HAVE_AIR_CONDITION_CONTROLLER
        m_airConditionController = new AirConditionController(parent);
        m_rootContext->setContextProperty(QStringLiteral("airConditionController"), m_airConditionController);
#endif
#ifdef KX30_HAVE_LAMPS_SETUP_CONTROLLER
        m_lampsSetupController = new LampsSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("lampsSetupController"), m_lampsSetupController);
#endif
#ifdef KX30_HAVE_DEFAULT_TANNING_CONTROLLER
        m_defaultTanningController = new DefaultTanningController(parent);
        m_rootContext->setContextProperty(QStringLiteral("defaultTanningController"), m_defaultTanningController);
#endif
#ifdef KX30_HAVE_AUDIO_SOURCE_CONTROLLER
        m_audioSourceController = new AudioSourceController(parent);
        m_rootContext->setContextProperty(QStringLiteral("audioSourceController"), m_audioSourceController);
#endif
#ifdef KX30_HAVE_VOICE_GUIDE_SETUP_CONTROLLER
        m_voiceGuideSetupController = new VoiceGuideSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("voiceGuideController"), m_voiceGuideSetupController);
#endif
#ifdef KX30_HAVE_FAN_SETUP_CONTROLLER
        m_fanSetupController = new FanSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("fanSetupController"), m_fanSetupController);
#endif
#ifdef KX30_HAVE_SPEAKER_SETUP_CONTROLLER
        m_speakerSetupController = new SpeakerSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("speakerSetupController"), m_speakerSetupController);
#endif
#ifdef KX30_HAVE_AUDIO_MODEL
        m_audioModel = new AudioModel(parent);
        m_rootContext->setContextProperty(QStringLiteral("audioListModel"), QVariant::fromValue(m_audioModel));
#endif
#ifdef KX30_HAVE_DEVICE_ASSEMBLY_CONTROLLER
        m_deviceAssemblyController = new DeviceAssemblyController(parent);
        m_rootContext->setContextProperty(QStringLiteral("deviceAssemblyController"), m_deviceAssemblyController);
#endif
        Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
        manager->requestAudioDirList();
        manager->requestEnabledAudioSources();
    } else if (displayType == Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL) {
#ifdef KX30_HAVE_COMFORT_SETUP_CONTROLLER
        m_comfortSetupController = new ComfortSetupController(parent);
        m_rootContext->setContextProperty(QStringLiteral("comfortSetupController"), m_comfortSetupController);
#endif
    }

#ifdef KX30_HAVE_SOFTWARE_LICENSE_INFO_CONTROLLER
    m_softwareLicenseInfoController = new SoftwareLicenseInfoControllerPsm(parent);
    m_rootContext->setContextProperty(QStringLiteral("softwareLicenseInfoController"),
                                      m_softwareLicenseInfoController);
#endif
}

void ApplicationController::startStateMachine()
{
    // Built once; a second call only starts a machine that is not running.
    if (m_stateMachine.initialState() == nullptr) {
        const int displayType = static_cast<int>(Kx30Ui::DataStorage::getInstance()->getZvDisplayType());
        ScreenStateMachine::build(m_stateMachine, this, m_appState, displayType, m_deviceInfoController,
                                  updateController());
    }
    if (!m_stateMachine.isRunning())
        m_stateMachine.start();
}

void ApplicationController::shutdown()
{
    m_stateMachine.stop();
}

void ApplicationController::createPsmDataController()
{
#ifdef KX30_HAVE_PSM_DATA_CONTROLLER
    if (m_psmDataController)
        return;
    m_psmDataController = new PsmDataController(m_rootContext);
#endif
}

void ApplicationController::deletePsmDataController()
{
#ifdef KX30_HAVE_PSM_DATA_CONTROLLER
    if (!m_psmDataController)
        return;
    if (m_rootContext) {
        for (const char* name : kPsmPageContextProperties)
            m_rootContext->setContextProperty(QString::fromLatin1(name), QVariant::fromValue<QObject*>(nullptr));
    }
    m_psmDataController->deleteLater();
    m_psmDataController = nullptr;
#else
    Q_UNUSED(kPsmPageContextProperties)
#endif
}

PsmDataController* ApplicationController::psmDataController()
{
    if (!m_psmDataController)
        qWarning() << "Professional Setup Manager data controller is NULL!";
    return m_psmDataController;
}

DeviceAssemblyController* ApplicationController::deviceAssemblyController()
{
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
#ifdef KX30_HAVE_ERROR_INFO_MODEL
    if (!m_errorInfoModel)
        return;
    const int count = m_errorHistoryCount;
    // Only a complete history, as long as the reported count, replaces the rows.
    if (times.size() != count || infoCodes.size() != count || deviceStates.size() != count)
        return;

    m_errorInfoModel->clearAll();
    for (int i = 0; i < count; ++i) {
        const int index = (i + m_errorHistoryStart) % count;
        m_errorInfoModel->addEntry(times.at(index), QString::number(infoCodes.at(index)),
                                   QString::number(deviceStates.at(index)));
    }
#else
    Q_UNUSED(times)
    Q_UNUSED(infoCodes)
    Q_UNUSED(deviceStates)
#endif
}

void ApplicationController::addAudioFolder(const QString& name, int folderIndex)
{
#ifdef KX30_HAVE_AUDIO_MODEL
    if (!m_audioModel)
        return;
    const bool current = name == m_audioDir;
    QString rowName = name;
    if (name == QLatin1String("OFF") || name == QLatin1String("AUX") || name == QLatin1String("BLUETOOTH")
        || name == QLatin1String("STUDIO")) {
        rowName = QStringLiteral("TOP");
    }
    m_audioModel->addFolder(rowName, current, folderIndex);
#else
    Q_UNUSED(name)
    Q_UNUSED(folderIndex)
#endif
}
