/*
 * Builds the nine service-menu pages, publishes them to QML and routes each decoded value to its
 * page by signal. It also keeps the last reported raw value of the flag paragraphs and of the
 * program table, because single settings inside them can only be written by sending the whole
 * value back. An answer enters through a set...Raw() method, which stores it and marks the
 * paragraph as answered; a write...() call then merges its change into that copy and sends the
 * result. Bits written but not yet confirmed are held in m_pendingBits and laid over the copy on
 * each read. A write for a paragraph that has not answered yet is not sent.
 */
#include "psmdatacontroller.h"

#include <QDebug>
#include <QQmlContext>
#include <QVariant>

#include "kx30telegrammanager.h"
#include "psmparameterio.h"
#include "psmparametertable.h"
#include "psmtelegrams.h"
#include "psmwritewatch.h"

#include "brumixaromacontrollerpsm.h"
#include "deviceinfocontrollerpsm.h"
#include "kalvorandfancontrollerpsm.h"
#include "lightingcontrollerpsm.h"
#include "networksettingscontrollerpsm.h"
#include "operatinghourscontrollerpsm.h"
#include "soundcontrollerpsm.h"
#include "videosandpicturescontrollerpsm.h"
#include "viewsandoperationcontrollerpsm.h"

namespace {

// These paragraph numbers are also the keys into m_answered and m_pendingBits. A further flag
// paragraph needs a case both in reportedRaw(), for its stored copy, and in writeRawMasked(), for
// its width. The program table is in neither switch because it is a block of bytes, not a number.
constexpr uint16_t kFunctionFlags = 98;
constexpr uint16_t kPermittedAudioSources = 158;
constexpr uint16_t kDisplayFlags = 225;
constexpr uint16_t kProgramTable = 294;
constexpr uint16_t kWelcomeScreenVideoFlags = 413;
constexpr uint16_t kCoolingScreenVideoFlags = 414;
constexpr uint16_t kFactoryOperationFlags = 472;
// Counted from zero, so a table must have at least 19 bytes before this one may be changed.
constexpr int kDefaultProgramByte = 18;

// Shared parameters read when the service menu opens, after paragraph 308.
const uint16_t kOpeningReads[] = {kProgramTable, kFunctionFlags, 406, kDisplayFlags};

// Gives the mask of one bit, or 0 for a number outside 0 to 31, where the shift would be
// undefined. Bit 3 gives 0x8, bit 32 and bit -1 give 0. The zero is not an error here:
// writeRawMasked() refuses an empty mask, so a wrong bit number ends there without a write.
uint32_t bitMask(int bit)
{
    return (bit >= 0 && bit < 32) ? (1u << bit) : 0u;
}

} // namespace

// The constructor picks these by fixed index, so the order must stay that in which it creates the
// pages. The strings are the names QML uses to reach the pages; a changed one must be changed in
// the QML as well.
const char* const PsmDataController::kPageContextProperties[9] = {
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

// Each page is created with this object as parent, published, and then connected, and only after
// that are the shared paragraphs requested, so that the answers find their slots in place. Without
// a context it stops early: there are no pages, no write watch and no reads, and the closing
// psmDataControllerInitialized() is not emitted.
PsmDataController::PsmDataController(QQmlContext* context)
    : QObject(nullptr)
    , m_context(context)
{
    // Connected ahead of the context check, so held bits can give way even when no page was built.
    connect(&m_pendingBits, &PendingBitWrites::gaveWay, this, &PsmDataController::gaveWay);
    if (!m_context) {
        qDebug() << "Context is null";
        return;
    }

    // Qt needs these types registered before a queued connection can copy them as signal
    // arguments, so this comes before the connections are made.
    qRegisterMetaType<kx30OnlineListEntry>("kx30OnlineListEntry");
    qRegisterMetaType<QList<kx30OnlineListEntry>>("QList<kx30OnlineListEntry>");
    qRegisterMetaType<QHostAddress>("QHostAddress");

    // setContextProperty() does not take ownership of the object. The page lives as long as its
    // parent, which is this controller.
    auto publish = [this](const char* name, QObject* page) {
        m_context->setContextProperty(QString::fromLatin1(name), page);
    };

    // Direct connections run the page's slot inside the emit, in the emitting thread. The page has
    // therefore stored the new value by the time the emitting code goes on.
    m_lighting = new LightingControllerPsm(this);
    publish(kPageContextProperties[0], m_lighting);
    connect(this, &PsmDataController::standbyEffectLightingAnimationChanged, m_lighting,
            &LightingControllerPsm::onStandbyEffectLightingAnimationChanged, Qt::DirectConnection);
    connect(this, &PsmDataController::intensityReductionChanged, m_lighting,
            &LightingControllerPsm::onIntensityReduceChanged, Qt::DirectConnection);
    connect(this, &PsmDataController::standbyEffectCustomColor1HueChanged, m_lighting,
            &LightingControllerPsm::onCustomColor1Changed, Qt::DirectConnection);
    connect(this, &PsmDataController::effectLightingRuntimeChanged, m_lighting,
            &LightingControllerPsm::onEffectLightingRuntimeChanged, Qt::DirectConnection);
    connect(this, &PsmDataController::activeEffectLightingConfiguration, m_lighting,
            &LightingControllerPsm::onActiveEffectLightingConfigChanged, Qt::DirectConnection);
// Token pasting builds both signal and slot names from the day. KX30_CONNECT_DAY(Monday) connects
// ...MondayOnChanged and ...MondayOffChanged, so the seven lines below make 14 connections. It
// expands to two statements and leaves the last semicolon to the caller, so it must not be the
// body of an if without braces.
#define KX30_CONNECT_DAY(Day)                                                                              \
    connect(this, &PsmDataController::effectLightingDaytimeConfiguration##Day##OnChanged, m_lighting,        \
            &LightingControllerPsm::onEffectLightingDaytimeConfiguration##Day##OnChanged, Qt::DirectConnection); \
    connect(this, &PsmDataController::effectLightingDaytimeConfiguration##Day##OffChanged, m_lighting,       \
            &LightingControllerPsm::onEffectLightingDaytimeConfiguration##Day##OffChanged, Qt::DirectConnection)
    KX30_CONNECT_DAY(Monday);
    KX30_CONNECT_DAY(Tuesday);
    KX30_CONNECT_DAY(Wednesday);
    KX30_CONNECT_DAY(Thursday);
    KX30_CONNECT_DAY(Friday);
    KX30_CONNECT_DAY(Saturday);
    KX30_CONNECT_DAY(Sunday);
#undef KX30_CONNECT_DAY
    // Sent only after the lighting page is connected, and ahead of the reads in kOpeningReads,
    // which wait until all pages exist.
    requestParagraph(308);

    m_viewsAndOperation = new ViewsAndOperationControllerPsm(this);
    publish(kPageContextProperties[1], m_viewsAndOperation);
    {
        // The braces keep p and V local, so each page block can use the same short names for its
        // own object and class.
        auto* p = m_viewsAndOperation;
        using V = ViewsAndOperationControllerPsm;
        connect(this, &PsmDataController::keyToneChanged, p, &V::onKeyToneChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::keyToneVolumeChanged, p, &V::onKeyToneVolumeChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::displayTime12hModeChanged, p, &V::onDisplayTime12hModeChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::cleaningConfirmationChanged, p, &V::onCleaningConfirmationChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::systemDateChanged, p, &V::onCurrentDateChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::systemTimeChanged, p, &V::onCurrentTimeChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::maxSessionTimeChanged, p, &V::onMaxSessionTimeChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::autoStartDelayChanged, p, &V::onAutoStartDelayChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::defaultSessionProgramChanged, p, &V::onDefaultSessionProgramChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::winterModeStateChanged, p, &V::onSetWinterSettingsActiveChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::sensorTargetTimeChanged, p, &V::onSensorTargetTimeChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::preConditioningTimeChanged, p, &V::onPreConditioningTimeChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::postConditioningTimeChanged, p, &V::onPostConditioningTimeChanged,
                Qt::DirectConnection);
    }

    m_videosAndPictures = new VideosAndPicturesControllerPsm(this);
    publish(kPageContextProperties[2], m_videosAndPictures);
    {
        auto* p = m_videosAndPictures;
        using V = VideosAndPicturesControllerPsm;
        // No connection type is given for this page, so Qt decides at each emit: a direct call
        // when the page lives in the emitting thread, otherwise a queued one that runs later from
        // the page's event loop.
        connect(this, &PsmDataController::welcomeScreenVideoLoopChanged, p, &V::onWelcomeScreenVideoLoopChanged);
        connect(this, &PsmDataController::welcomeScreenVideoSoundChanged, p, &V::onWelcomeScreenVideoSoundChanged);
        connect(this, &PsmDataController::welcomeScreenSelectedMediaFileChanged, p,
                &V::onWelcomeScreenSelectedMediaFileChanged);
        connect(this, &PsmDataController::coolingScreenVideoLoopChanged, p, &V::onCoolingScreenVideoLoopChanged);
        connect(this, &PsmDataController::coolingScreenVideoSoundChanged, p, &V::onCoolingScreenVideoSoundChanged);
        connect(this, &PsmDataController::coolingScreenSelectedMediaFileChanged, p,
                &V::onCoolingScreenSelectedMediaFileChanged);
    }

    m_brumixAroma = new BrumixAromaControllerPsm(this);
    publish(kPageContextProperties[3], m_brumixAroma);
    {
        auto* p = m_brumixAroma;
        using V = BrumixAromaControllerPsm;
        connect(this, &PsmDataController::brumixTestFillStop, p, &V::onBrumixTestFillStopped, Qt::DirectConnection);
        connect(this, &PsmDataController::brumixTestStart, p, &V::onBrumixTestStarted, Qt::DirectConnection);
        connect(this, &PsmDataController::brumixFillStart, p, &V::onBrumixFillStarted, Qt::DirectConnection);
        connect(this, &PsmDataController::brumixPumpAdjustChanged, p, &V::onBrumixPumpAdjustChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::cabinAromaStateChanged, p, &V::onCabinAromaChanged, Qt::DirectConnection);
    }

    m_operatingHours = new OperatingHoursControllerPsm(this);
    publish(kPageContextProperties[4], m_operatingHours);
    {
        auto* p = m_operatingHours;
        using V = OperatingHoursControllerPsm;
        // Hours and their thresholds come as separate signals, so the page can for a while hold a
        // new count beside an older limit. Its slots cannot rely on the two arriving together or
        // in a fixed order.
        connect(this, &PsmDataController::totalHoursChanged, p, &V::onTotalHoursChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::lowPressureHoursThresholdChanged, p, &V::onLowPressureHoursThresholdChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::lowPressureHoursChanged, p, &V::onLowPressureHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::lowPressureTypAHoursChanged, p, &V::onLowPressureTypAHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::lowPressureTypBHoursChanged, p, &V::onLowPressureTypBHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::faceTannerHoursChanged, p, &V::onFaceTannerHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::faceTannerHoursThresholdChanged, p, &V::onFaceTannerHoursThresholdChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::shoulderTannerHoursChanged, p, &V::onShoulderTannerHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::shoulderTannerHoursThresholdChanged, p,
                &V::onShoulderTannerHoursThresholdChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::filterHoursChanged, p, &V::onFilterHoursChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::filterHoursThresholdChanged, p, &V::onFilterHoursThresholdChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::airConditionHoursChanged, p, &V::onAirConditionHoursChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::airConditionHoursThresholdChanged, p,
                &V::onAirConditionHoursThresholdChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::brumixHoursChanged, p, &V::onBrumixHoursChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::brumixHoursThresholdChanged, p, &V::onBrumixHoursThresholdChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::aromaHoursChanged, p, &V::onAromaHoursChanged, Qt::DirectConnection);
    }

    m_deviceInfo = new DeviceInfoControllerPsm(this);
    publish(kPageContextProperties[5], m_deviceInfo);
    {
        auto* p = m_deviceInfo;
        using V = DeviceInfoControllerPsm;
        // Here the numbered programs get their meaning on the page: 1 is sensitive, 2 is medium
        // and 3 is intensive. Swapping two of these lines would show the counts under the wrong
        // program.
        connect(this, &PsmDataController::usageCounterProgram1Changed, p, &V::onUsageCounterSensitiveChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::usageCounterProgram2Changed, p, &V::onUsageCounterMediumChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::usageCounterProgram3Changed, p, &V::onUsageCounterIntensiveChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::onlineListChanged, p, &V::onOnlineListChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::deviceConfigurationIdChanged, p, &V::onDeviceConfigurationIdChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::deviceConfigurationVersionChanged, p,
                &V::onDeviceConfigurationVersionChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::updateCodeChanged, p, &V::onUpdateCodeChanged, Qt::DirectConnection);
        connect(this, &PsmDataController::factoryOperationActiveChanged, p, &V::onFactoryOperationActiveChanged,
                Qt::DirectConnection);
        connect(this, &PsmDataController::factoryOperationEnabledChanged, p, &V::onFactoryOperationEnabledChanged,
                Qt::DirectConnection);
    }

    m_sound = new SoundControllerPsm(this);
    publish(kPageContextProperties[6], m_sound);
    {
        auto* p = m_sound;
        using V = SoundControllerPsm;
        using D = PsmDataController;
        const auto c = Qt::DirectConnection;
        connect(this, &D::bassChanged, p, &V::onAudioBassChanged, c);
        connect(this, &D::trebleChanged, p, &V::onAudioTrebleChanged, c);
        connect(this, &D::standbyVolumeChanged, p, &V::onAudioStandbyVolumeChanged, c);
        connect(this, &D::sessionStartVolumeChanged, p, &V::onSessionStartVolumeChanged, c);
        connect(this, &D::voiceGuideVolumeChanged, p, &V::onVoiceGuideVolumeChanged, c);
        connect(this, &D::audioSourceSessionChanged, p, &V::onAudioSourceSessionChanged, c);
        connect(this, &D::audioSourceStandbyChanged, p, &V::onAudioSourceStandbyChanged, c);
        connect(this, &D::permittedAudioSourcesStudioChannelEnabled, p, &V::onPermittedAudioSourcesStudioChannelEnabled, c);
        connect(this, &D::permittedAudioSourcesSdCardEnabled, p, &V::onPermittedAudioSourcesSdCardEnabled, c);
        connect(this, &D::permittedAudioSourcesLineInEnabled, p, &V::onPermittedAudioSourcesLineInEnabled, c);
        connect(this, &D::amountOfStudioChannelChanged, p, &V::onAmountStudioChannelChanged, c);
        connect(this, &D::channelControlChanged, p, &V::onChannelControlChanged, c);
        connect(this, &D::audioChannelStandbyChanged, p, &V::onAudioChannelStandbyChanged, c);
        connect(this, &D::audioChannelSessionStartChanged, p, &V::onAudioChannelSessionStartChanged, c);
        connect(this, &D::studioChannelMaxVolumeChanged, p, &V::onStudioChannelMaxVolumeChanged, c);
        connect(this, &D::studioChannelTrebleChanged, p, &V::onStudioChannelTrebleChanged, c);
        connect(this, &D::studioChannelBassChanged, p, &V::onStudioChannelBassChanged, c);
        connect(this, &D::voiceGuideStateChanged, p, &V::onVoiceGuideStateChanged, c);
        connect(this, &D::voiceGuideMaxVolumeChanged, p, &V::onVoiceGuideMaxVolumeChanged, c);
        connect(this, &D::voiceGuideTrebleChanged, p, &V::onVoiceGuideTrebleChanged, c);
        connect(this, &D::voiceGuideBassChanged, p, &V::onVoiceGuideBassChanged, c);
        connect(this, &D::sdCardStateChanged, p, &V::onSdCardStateChanged, c);
        connect(this, &D::sdCardMaxVolumeChanged, p, &V::onSdCardMaxVolumeChanged, c);
        connect(this, &D::sdCardTrebleChanged, p, &V::onSdCardTrebleChanged, c);
        connect(this, &D::sdCardBassChanged, p, &V::onSdCardBassChanged, c);
        connect(this, &D::bluetoothMaxVolumeChanged, p, &V::onBluetoothMaxVolumeChanged, c);
        connect(this, &D::bluetoothTrebleChanged, p, &V::onBluetoothTrebleChanged, c);
        connect(this, &D::bluetoothBassChanged, p, &V::onBluetoothBassChanged, c);
        connect(this, &D::bluetoothPermanentlyActiveChanged, p, &V::onBluetoothPermanentlyActiveChanged, c);
        connect(this, &D::bluetoothCabinNumberChanged, p, &V::onBluetoothCabinNumberChanged, c);
        connect(this, &D::bluetoothPrefixNameChanged, p, &V::onBluetoothPrefixNameChanged, c);
        connect(this, &D::bluetoothDeviceNameChanged, p, &V::onBluetoothDeviceNameChanged, c);
        connect(this, &D::bluetoothResultNameChanged, p, &V::onBluetoothResultNameChanged, c);
    }

    m_kalvorAndFan = new KalvorAndFanControllerPsm(this);
    publish(kPageContextProperties[7], m_kalvorAndFan);
    {
        auto* p = m_kalvorAndFan;
        using V = KalvorAndFanControllerPsm;
        using D = PsmDataController;
        const auto c = Qt::DirectConnection;
        connect(this, &D::showTempInFahrenheit, p, &V::onShowTempInFahrenheitChanged, c);
        // The same signal also feeds the views and operation page, so one emit updates both pages.
        // A change to its argument has to suit both slots.
        connect(this, &D::winterModeStateChanged, p, &V::onSetWinterSettingsActiveChanged, c);
        connect(this, &D::airConditionStateChanged, p, &V::onSetAirConditionChanged, c);
        connect(this, &D::kalvorStateChanged, p, &V::onSetKalvorChanged, c);
        connect(this, &D::minimumKalvorTemperatureChanged, p, &V::onMinimumKalvorTemperatureChanged, c);
        connect(this, &D::maximumKalvorTemperatureChanged, p, &V::onMaximumKalvorTemperatureChanged, c);
        connect(this, &D::kalvorStartTemperatureChanged, p, &V::onStartKalvorTemperatureChanged, c);
        connect(this, &D::desiredCabinTemperatureChanged, p, &V::onDesiredCabinTemperatureChanged, c);
        connect(this, &D::coolingTimeChanged, p, &V::onCoolingTimeChanged, c);
        connect(this, &D::warmAirRecoveryStateChanged, p, &V::onSetWarmAirRecoveryChanged, c);
        connect(this, &D::bodyFanAutomaticStateChanged, p, &V::onSetBodyFanAutomaticChanged, c);
    }

    m_networkSettings = new NetworkSettingsControllerPsm(this);
    publish(kPageContextProperties[8], m_networkSettings);
    {
        auto* p = m_networkSettings;
        using V = NetworkSettingsControllerPsm;
        using D = PsmDataController;
        const auto c = Qt::DirectConnection;
        connect(this, &D::deviceSerialNumberChanged, p, &V::onDeviceSerialNumberChanged, c);
        // Two sets of five values run side by side: address, mask, gateway and two DNS servers as
        // configured, and the same five as currently in use. A crossed pair would show one set's
        // value as the other's.
        connect(this, &D::netConfiguredAddressChanged, p, &V::onConfiguredIpAddressChanged, c);
        connect(this, &D::netConfiguredMaskChanged, p, &V::onConfiguredMaskChanged, c);
        connect(this, &D::netConfiguredGatewayChanged, p, &V::onConfiguredGatewayChanged, c);
        connect(this, &D::netConfiguredDns1Changed, p, &V::onConfiguredDns1Changed, c);
        connect(this, &D::netConfiguredDns2Changed, p, &V::onConfiguredDns2Changed, c);
        connect(this, &D::netCurrentAddressChanged, p, &V::onCurrentIpAddressChanged, c);
        connect(this, &D::netCurrentMaskChanged, p, &V::onCurrentMaskChanged, c);
        connect(this, &D::netCurrentGatewayChanged, p, &V::onCurrentGatewayChanged, c);
        connect(this, &D::netCurrentDns1Changed, p, &V::onCurrentDns1Changed, c);
        connect(this, &D::netCurrentDns2Changed, p, &V::onCurrentDns2Changed, c);
        connect(this, &D::netMacChanged, p, &V::onMacAddressChanged, c);
        connect(this, &D::dhcpChanged, p, &V::onDhcpChanged, c);
        connect(this, &D::desiredRemoteAccessModeChanged, p, &V::onDesiredRemoteAccessModeChanged, c);
        connect(this, &D::currentRemoteAccessModeChanged, p, &V::onCurrentRemoteAccessModeChanged, c);
    }

    // Every write is followed until its paragraph answers (read again when it does not).
    m_writeWatch = new PsmWriteWatch(this);
    // Published under its own name because it is not a page and has no place in
    // kPageContextProperties. It is connected before the opening reads go out.
    m_context->setContextProperty(QStringLiteral("psmWriteWatch"), m_writeWatch);
    connect(Kx30TelegramManager::getInstance(), &Kx30TelegramManager::sendMainControlTelegram, m_writeWatch,
            &PsmWriteWatch::onTelegramSent, Qt::DirectConnection);

    // The bits of 406 that the telegram manager writes give way after the same hold as
    // the raw copies'; the sound page's switch of one of them shows through this object.
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    // The manager keeps its own copy of the hold time, so it is set once now and again whenever
    // the answer timeout changes. The bits held in this class need no such update, since
    // writeRawMasked() asks pendingHoldMs() anew for each write.
    manager->setFunctionalConfigTwoHoldMs(pendingHoldMs());
    connect(m_writeWatch, &PsmWriteWatch::answerTimeoutChanged, this,
            [this, manager] { manager->setFunctionalConfigTwoHoldMs(pendingHoldMs()); });
    connect(manager, &Kx30TelegramManager::functionalConfigTwoGaveWay, this,
            [this](uint16_t reported, uint16_t mask) {
                // The last answer for 406 is kept by the manager and so comes along with the
                // signal. It cannot be looked up as gaveWay() does, because reportedRaw() has no
                // case for 406 and would return 0.
                PSMTelegrams(this).raiseFlags(406, reported, mask);
            });

    // These answers also open the way for writes to 294, 98 and 225. Paragraphs 158, 413, 414 and
    // 472 are not in the list, so their write...() calls send nothing until another read has
    // brought their first answer.
    for (const uint16_t number : kOpeningReads)
        requestParagraph(number);

    // Emitted last, so a listener finds the pages published and connected and the opening reads
    // already requested.
    emit Kx30TelegramManager::getInstance()->psmDataControllerInitialized();
}

PsmDataController::~PsmDataController() = default;

void PsmDataController::requestParagraph(ushort number)
{
    PsmParameterIo::requestParagraph(number);
}

// Twice the answer timeout leaves room for one wait that passes without an answer and a second one
// for the repeated read. With a timeout of 1500 ms a bit is held for 3000 ms. The default stands
// in while there is no write watch, as when the constructor was given no context.
int PsmDataController::pendingHoldMs() const
{
    return 2 * (m_writeWatch ? m_writeWatch->answerTimeout() : PsmWriteWatch::kDefaultAnswerTimeoutMs);
}

// Returns the last answer with the unconfirmed bits laid over it, not the stored member alone, so
// a caller sees its own recent writes. The cast loses nothing, because writeRawMasked() cuts the
// mask of held bits to the paragraph's width. The other getters of this kind work alike.
uint8_t PsmDataController::permittedAudioSourcesRaw() const
{
    return uint8_t(pendingRaw(kPermittedAudioSources));
}

uint16_t PsmDataController::displayFlagsRaw() const
{
    return uint16_t(pendingRaw(kDisplayFlags));
}

uint32_t PsmDataController::functionFlagsRaw() const
{
    return pendingRaw(kFunctionFlags);
}

uint8_t PsmDataController::welcomeScreenVideoFlagsRaw() const
{
    return uint8_t(pendingRaw(kWelcomeScreenVideoFlags));
}

uint8_t PsmDataController::coolingScreenVideoFlagsRaw() const
{
    return uint8_t(pendingRaw(kCoolingScreenVideoFlags));
}

uint8_t PsmDataController::factoryOperationFlagsRaw() const
{
    return uint8_t(pendingRaw(kFactoryOperationFlags));
}

// The value is stored before answered() is called. In the other order the paragraph would count as
// answered, and could be written, while the copy still held the old value. The other flag setters
// keep the same order.
void PsmDataController::setPermittedAudioSourcesRaw(uint8_t value)
{
    m_permittedAudioSourcesRaw = value;
    answered(kPermittedAudioSources);
}

void PsmDataController::setDisplayFlagsRaw(uint16_t value)
{
    m_displayFlagsRaw = value;
    answered(kDisplayFlags);
}

void PsmDataController::setProgramTableRaw(const QByteArray& value)
{
    // The same short answer again (the page reads the table again while it is open) is
    // not said again.
    if (value != m_programTableRaw)
        m_shortProgramTableWarned = false;
    // Must follow the comparison above, which needs the previous table. Only markAnswered() is
    // called, not answered(), because writes to this table hold no pending bits that would need
    // confirming.
    m_programTableRaw = value;
    markAnswered(kProgramTable);
}

void PsmDataController::setFunctionFlagsRaw(uint32_t value)
{
    m_functionFlagsRaw = value;
    answered(kFunctionFlags);
}

void PsmDataController::setWelcomeScreenVideoFlagsRaw(uint8_t value)
{
    m_welcomeScreenVideoFlagsRaw = value;
    answered(kWelcomeScreenVideoFlags);
}

void PsmDataController::setCoolingScreenVideoFlagsRaw(uint8_t value)
{
    m_coolingScreenVideoFlagsRaw = value;
    answered(kCoolingScreenVideoFlags);
}

void PsmDataController::setFactoryOperationFlagsRaw(uint8_t value)
{
    m_factoryOperationFlagsRaw = value;
    answered(kFactoryOperationFlags);
}

// Common end of the flag setters: the paragraph may be written from now on, and the writes pending
// on it are confirmed by this answer.
void PsmDataController::answered(uint16_t paragraph)
{
    markAnswered(paragraph);
    m_pendingBits.confirm(paragraph);
}

// The last answer alone, without pending bits, widened to 32 bits. Its paragraphs must match those
// accepted by writeRawMasked(): one missing here would read as 0, and a write would then clear its
// other bits on the device.
uint32_t PsmDataController::reportedRaw(uint16_t paragraph) const
{
    switch (paragraph) {
    case kFunctionFlags: return m_functionFlagsRaw;
    case kDisplayFlags: return m_displayFlagsRaw;
    case kPermittedAudioSources: return m_permittedAudioSourcesRaw;
    case kWelcomeScreenVideoFlags: return m_welcomeScreenVideoFlagsRaw;
    case kCoolingScreenVideoFlags: return m_coolingScreenVideoFlagsRaw;
    case kFactoryOperationFlags: return m_factoryOperationFlagsRaw;
    default: return 0;
    }
}

// The value the paragraph should have once the pending writes are taken over. With 0x05 reported,
// a pending "on" for mask 0x02 gives 0x07, and a pending "off" for mask 0x04 gives 0x01.
uint32_t PsmDataController::pendingRaw(uint16_t paragraph) const
{
    return m_pendingBits.apply(paragraph, reportedRaw(paragraph));
}

// Runs when held bits are given up. It raises the signals for the bits in mask again from the last
// answer, so the pages return to what the device reported. It takes reportedRaw() and not
// pendingRaw(), which could still contain unconfirmed entries.
void PsmDataController::gaveWay(uint16_t paragraph, uint32_t mask)
{
    // The next write carries the last answer for these bits as well.
    PSMTelegrams(this).raiseFlags(paragraph, reportedRaw(paragraph), mask);
}

// Changes the bits in mask to those in bits and sends the whole paragraph. With display flags
// reported as 0x0010, switching on 0x0002 sends 0x0012; switching on 0x0020 before an answer
// arrives sends 0x0032, because the first bit is still pending and is not lost. Returns false when
// nothing was sent.
bool PsmDataController::writeRawMasked(uint16_t paragraph, uint32_t mask, uint32_t bits)
{
    uint32_t width = 0;
    switch (paragraph) {
    case kFunctionFlags: width = 0xFFFFFFFFu; break;
    case kDisplayFlags: width = 0xFFFFu; break;
    case kPermittedAudioSources:
    case kWelcomeScreenVideoFlags:
    case kCoolingScreenVideoFlags:
    case kFactoryOperationFlags: width = 0xFFu; break;
    default:
        qWarning() << "Paragraph" << paragraph << "has no raw copy";
        return false;
    }
    // Bits beyond the paragraph's width are dropped before anything is held: mask 0x100 on an
    // 8-bit paragraph becomes 0 and is refused below. Both refusals come before hold(), so they
    // leave nothing pending.
    mask &= width;
    if (mask == 0) {
        qWarning() << "Paragraph" << paragraph << "has no such bit; nothing is written";
        return false;
    }
    // Held also when nothing goes out: the editor that shows the entry gives way with it.
    m_pendingBits.hold(paragraph, mask, bits, pendingHoldMs());
    if (!m_answered.contains(paragraph)) {
        // The other bits are unknown: writing now would clear them on the device.
        qWarning() << "No answer for paragraph" << paragraph
                   << "since the service menu opened; the write is not sent";
        return false;
    }
    // Has to come after hold(), since pendingRaw() picks up the new bits from there. True means
    // the value was handed on for sending; whether the device took it shows only with its next
    // answer.
    PsmParameterTable::writeRaw(paragraph, pendingRaw(paragraph));
    return true;
}

// The mask says which bit is meant and the second value what it becomes: bit 3 on passes 0x8 and
// 0x8, bit 3 off passes 0x8 and 0. All 32 bits exist here, so bitMask() alone checks the range.
bool PsmDataController::writeFunctionFlagBit(int bit, bool on)
{
    const uint32_t mask = bitMask(bit);
    return writeRawMasked(kFunctionFlags, mask, on ? mask : 0u);
}

// Only bits 0 to 15 exist. Bit 16 gives an empty mask here, a negative number gets one from
// bitMask(), and either way the write is refused.
bool PsmDataController::writeDisplayFlagBit(int bit, bool on)
{
    const uint32_t mask = bit < 16 ? bitMask(bit) : 0u;
    return writeRawMasked(kDisplayFlags, mask, on ? mask : 0u);
}

// Takes a mask so that several sources can change in one write. Mask 0x07 with bits 0x05 switches
// bits 0 and 2 on and bit 1 off, and leaves the others as they are.
bool PsmDataController::writePermittedAudioSources(uint8_t mask, uint8_t bits)
{
    return writeRawMasked(kPermittedAudioSources, mask, bits);
}

// Valid bits are 0 to 7; any other number leads to an empty mask and a refused write. The two
// methods below follow the same rule for their own paragraphs.
bool PsmDataController::writeWelcomeScreenVideoFlagBit(int bit, bool on)
{
    const uint32_t mask = bit < 8 ? bitMask(bit) : 0u;
    return writeRawMasked(kWelcomeScreenVideoFlags, mask, on ? mask : 0u);
}

bool PsmDataController::writeCoolingScreenVideoFlagBit(int bit, bool on)
{
    const uint32_t mask = bit < 8 ? bitMask(bit) : 0u;
    return writeRawMasked(kCoolingScreenVideoFlags, mask, on ? mask : 0u);
}

bool PsmDataController::writeFactoryOperationFlagBit(int bit, bool on)
{
    const uint32_t mask = bit < 8 ? bitMask(bit) : 0u;
    return writeRawMasked(kFactoryOperationFlags, mask, on ? mask : 0u);
}

// Replaces one byte of the program table and sends the whole block back. With a 20-byte table and
// program 3, byte 18 becomes 3 and the other 19 go out as last stored. It needs an answer of at
// least 19 bytes first and returns false otherwise.
bool PsmDataController::writeDefaultSessionProgram(uint8_t program)
{
    if (!m_answered.contains(kProgramTable)) {
        qWarning() << "No answer for paragraph" << kProgramTable
                   << "since the service menu opened; the write is not sent";
        return false;
    }
    // Only a block the main control reported whole goes back: bytes it never reported
    // would be written as zeros over its settings.
    if (m_programTableRaw.size() < kDefaultProgramByte + 1) {
        // Said once per reported table, not once per click or repeated answer.
        if (!m_shortProgramTableWarned) {
            // setProgramTableRaw() clears this when a different table arrives. A 12-byte answer is
            // reported once however often it repeats, and a later 15-byte one is reported again.
            m_shortProgramTableWarned = true;
            qWarning().noquote() << QStringLiteral("Paragraph %1 was answered with %2 bytes, %3 needed for the "
                                                   "program: no write is sent")
                                        .arg(kProgramTable)
                                        .arg(m_programTableRaw.size())
                                        .arg(kDefaultProgramByte + 1);
        }
        return false;
    }
    QByteArray block = m_programTableRaw;
    block[kDefaultProgramByte] = char(program);
    // The changed table becomes the stored copy at once, so a second write before the next answer
    // builds on it. There is no hold time as with the flag bits; the next answer simply replaces
    // the copy.
    m_programTableRaw = block;
    PsmParameterTable::writeBlock(kProgramTable, block);
    return true;
}
