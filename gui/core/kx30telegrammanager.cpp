/*
 * Turns GUI requests into numbered telegrams and hands received ones to a decoder. Requests emit
 * one of the manager's own send signals, whose directly connected slot adds the receiver before
 * buildAndSend numbers the telegram under a mutex. No request waits for its answer: that enters
 * later through onTelegramArrived and shows up in the ApplicationController cache or in the
 * setters here. During start-up a timer polls that cache, asks for missing values and starts the
 * state machine once they are complete. Option bits of paragraph 406 are kept as the last report
 * plus pending writes, and a worker thread computes the software checksum.
 */
#include "kx30telegrammanager.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutexLocker>
#include <QThread>

#include "applicationcontroller.h"
#include "audiocontrollertelegrams.h"
#include "calculatecrc32thread.h"
#include "datastorage.h"
#include "enumproviderclass.h"
#include "kx30loglimiter.h"
#include "kx30vocabulary.h"
#include "maincontroltelegrams.h"
#include "settingsbase.h"


using namespace Kx30Vocabulary;

// The instance is built on the first call and belongs, with its timers, to the thread that makes
// it. That thread needs a running event loop, or the start-up polling never ticks.
Kx30TelegramManager *Kx30TelegramManager::getInstance()
{
    static Kx30TelegramManager instance;
    return &instance;
}

Kx30TelegramManager::Kx30TelegramManager()
    : QObject(nullptr)
{
    // Makes the typedef names known to the meta-object system, so that signals with such arguments
    // can be queued between threads, as the checksum result is.
    qRegisterMetaType<uint16_t>("uint16_t");
    qRegisterMetaType<uint32_t>("uint32_t");

    // Direct connections make an emit complete the whole send before it returns, so telegrams
    // emitted one after the other are numbered in that order. The Bluetooth controller has no such
    // signal; its slot has to be called itself.
    connect(this, &Kx30TelegramManager::sendMainControlTelegram, this,
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
    connect(this, &Kx30TelegramManager::sendAudioControllerTelegram, this,
            &Kx30TelegramManager::onTelegramToSendToAudioController, Qt::DirectConnection);
    connect(this, &Kx30TelegramManager::sendInternalDisplayTelegram, this,
            &Kx30TelegramManager::onTelegramToSendToInternalDisplay, Qt::DirectConnection);
    connect(this, &Kx30TelegramManager::sendExternalDisplayTelegram, this,
            &Kx30TelegramManager::onTelegramToSendToExternalDisplay, Qt::DirectConnection);

    connect(ApplicationController::getInstance(), &ApplicationController::coolDownTimeChanged,
            this, &Kx30TelegramManager::onCooldownChanged, Qt::DirectConnection);
    // Any answer of paragraph 422 ends its repeated read.
    connect(ApplicationController::getInstance(), &ApplicationController::guiDeviceTypeChanged, this,
            [this] { m_guiDeviceTypeAnswered = true; }, Qt::DirectConnection);

    m_versionRecord = buildVersionRecord(Kx30Ui::DataStorage::getInstance()->getSoftwareInfoSettings());

    // Besides ticking every 200 ms, this pointer marks the phase: non-null means the start-up is
    // still running, and onBrokerRegistered chooses its requests by it.
    m_requestTimer = new QTimer(this);
    m_requestTimer->setInterval(200);
    connect(m_requestTimer, &QTimer::timeout, this, &Kx30TelegramManager::onSendRequestTelegrams,
            Qt::DirectConnection);
    m_requestTimer->start();
    // The start-up requests of main count as the first ask.
    m_lastStartupAsk.start();
    connect(&m_updateFlagTimer, &QTimer::timeout, this, &Kx30TelegramManager::onSetUpdateFlag);
    // The mask arrives as 32 bits, but paragraph 406 has 16, and writeFunctionalConfigTwoBit holds
    // no bit above 15, so the narrowing loses nothing.
    connect(&m_functionalConfigTwoPending, &PendingBitWrites::gaveWay, this,
            [this](uint16_t, uint32_t mask) { functionalConfigTwoBitsGaveWay(uint16_t(mask)); });
    m_playTouchSoundTimer.setInterval(100);
    connect(&m_playTouchSoundTimer, &QTimer::timeout, this,
            &Kx30TelegramManager::onPlayTouchSoundTimerTimedOut);

    // The thread gets no parent. In the normal course the worker's finished signal ends the event
    // loop and deletes the worker, and the thread's own finished signal then deletes the thread.
    auto *thread = new QThread;
    auto *worker = new CalculateCRC32Thread;
    worker->moveToThread(thread);
    connect(worker, &CalculateCRC32Thread::error, this, &Kx30TelegramManager::onCalculateCrc32Error);
    connect(thread, &QThread::started, worker, &CalculateCRC32Thread::onCalculateCrc32);
    connect(worker, &CalculateCRC32Thread::finished, this, &Kx30TelegramManager::onCrc32ThreadFinished);
    connect(worker, &CalculateCRC32Thread::finished, thread, &QThread::quit);
    connect(worker, &CalculateCRC32Thread::finished, worker, &QObject::deleteLater);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);
    // QPointers turn null when their object is deleted, so stopChecksumThread can tell a scan that
    // has already cleaned up after itself from one still running.
    m_crcThread = thread;
    m_crcWorker = worker;
    // The scan must not outlive the application object: stop it when the event loop ends.
    if (QCoreApplication::instance()) {
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this,
                &Kx30TelegramManager::stopChecksumThread, Qt::DirectConnection);
        // Covers an application object that is destroyed without its event loop having ended in
        // the usual way. Being direct, the call waits for the scan before the destruction goes on.
        connect(QCoreApplication::instance(), &QObject::destroyed, this,
                &Kx30TelegramManager::stopChecksumThread, Qt::DirectConnection);
    }
    // Started last, when all connections and both pointers are in place; a quick scan could
    // otherwise finish before anyone listens.
    thread->start(QThread::InheritPriority);
}

Kx30TelegramManager::~Kx30TelegramManager()
{
    stopChecksumThread();
}

// May be called repeatedly: on aboutToQuit, on the application's destruction and from the
// destructor. The first call that finds a thread ends and deletes it, the others return at once.
// It must not run in the checksum thread, which would then wait for itself.
void Kx30TelegramManager::stopChecksumThread()
{
    QThread *thread = m_crcThread.data();
    if (!thread)
        return;
    // Cleared at once, so that a later call finds nothing to stop.
    m_crcThread.clear();
    // This only sets a flag that the worker has to poll. quit() takes effect once the running slot
    // has returned, and wait() has no time limit, so shutdown takes as long as the worker needs to
    // come back.
    thread->requestInterruption();
    thread->quit();
    thread->wait();
    // Once the thread has ended nothing else touches the worker or the thread.
    delete m_crcWorker.data();
    delete thread;
}

// ---------------------------------------------------------------- builders

void Kx30TelegramManager::buildAndSend(uchar receiver, uchar cmd, const QByteArray &data)
{
    // The lock covers both numbering and handing over, so telegrams from several threads reach
    // direct receivers in the order of their numbers. QMutex is not recursive by default: a slot
    // run directly by telegramToSend must not send another telegram through here, or it blocks on
    // this lock.
    QMutexLocker locker(&m_telegramMutex);
    ++telegram_id_counter;
    // The number is one byte: after 255 comes 0, so it tells neighbouring telegrams apart but is
    // not unique over a session.
    const uchar telegramId = telegram_id_counter;
    const uchar sender = Kx30Ui::DataStorage::getInstance()->displaySenderVal();
    kx30Telegram telegram(telegramId, receiver, sender, cmd, data);
    // The telegram is a local passed by reference. A receiver that needs it after its slot has
    // returned must keep a copy.
    emit telegramToSend(telegram);
}

void Kx30TelegramManager::onTelegramToSendToMainControl(uchar cmd, QByteArray data)
{
    buildAndSend(Address::MainControl, cmd, data);
}

void Kx30TelegramManager::onTelegramToSendToAudioController(uchar cmd, QByteArray data)
{
    buildAndSend(Address::AudioController, cmd, data);
}

void Kx30TelegramManager::onTelegramToSendToBluetoothController(uchar cmd, QByteArray data)
{
    buildAndSend(Address::BluetoothController, cmd, data);
}

void Kx30TelegramManager::onTelegramToSendToInternalDisplay(uchar cmd, QByteArray data)
{
    buildAndSend(Address::InternalDisplay, cmd, data);
}

void Kx30TelegramManager::onTelegramToSendToExternalDisplay(uchar cmd, QByteArray data)
{
    buildAndSend(Address::ExternalDisplay, cmd, data);
}

// ---------------------------------------------------------------- routing

void Kx30TelegramManager::onTelegramArrived(kx30Telegram telegram)
{
    // The receiver is not examined: each display handles every telegram the broker
    // delivers, also those addressed to the other display.
    switch (telegram.senderAddress()) {
    case Address::MainControl: {
        // The decoder lives for this one telegram. Its error signal is connected before decode(),
        // since errors reported during decoding would otherwise be lost.
        MainControlTelegrams decoder(telegram);
        connect(&decoder, &MainControlTelegrams::mainControlTelegramError, this,
                &Kx30TelegramManager::onErrorTelegram, Qt::DirectConnection);
        decoder.decode();
        break;
    }
    case Address::AudioController: {
        AudioControllerTelegrams decoder(telegram);
        connect(&decoder, &AudioControllerTelegrams::audioControllerErrorTelegram, this,
                &Kx30TelegramManager::onErrorTelegram, Qt::DirectConnection);
        decoder.decode();
        break;
    }
    // Telegrams from other senders are dropped without a log line.
    default:
        break;
    }
}

// Reaches the limiters that exist now; the stored value is for those onErrorTelegram creates
// later, when an error text appears for the first time.
void Kx30TelegramManager::setLogInterval(int milliseconds)
{
    m_logInterval = milliseconds;
    for (Kx30Link::LogLimiter &limiter : m_decoderLogs)
        limiter.setInterval(milliseconds);
    for (Kx30Link::LogLimiter &limiter : m_decoderErrorLogs)
        limiter.setInterval(milliseconds);
}

// The text itself is the key of its limiter, and entries are not removed here. A text containing a
// changing value would get a fresh limiter each time, so it would escape the limit and make the
// table grow.
void Kx30TelegramManager::onErrorTelegram(QString error)
{
    // Reported errors are fixed texts about received telegrams: each is limited on its own.
    if (!m_decoderErrorLogs.contains(error))
        m_decoderErrorLogs[error].setInterval(m_logInterval);
    m_decoderErrorLogs[error].report([error](int n) { qDebug().noquote() << error + Kx30Link::repeatNote(n); });
}

// ---------------------------------------------------------------- properties

void Kx30TelegramManager::setHasKalvor(bool hasKalvor)
{
    // Telegrams repeat the same state often. Signalling only real changes keeps QML bindings from
    // being evaluated again for nothing.
    if (m_hasKalvor == hasKalvor)
        return;
    m_hasKalvor = hasKalvor;
    emit hasKalvorChanged();
}

void Kx30TelegramManager::setIsTanningSession(bool isTanningSession)
{
    if (m_isTanningSession == isTanningSession)
        return;
    m_isTanningSession = isTanningSession;
    emit isTanningSessionChanged();
}

void Kx30TelegramManager::setIsCoolingState(bool isCoolingState)
{
    if (m_isCoolingState == isCoolingState)
        return;
    m_isCoolingState = isCoolingState;
    emit isCoolingStateChanged();
}

void Kx30TelegramManager::setIsCleanDeviceState(bool isCleanDeviceState)
{
    if (m_isCleanDeviceState == isCleanDeviceState)
        return;
    m_isCleanDeviceState = isCleanDeviceState;
    emit isCleanDeviceStateChanged();
}

void Kx30TelegramManager::setIsGraphicalUIActive(bool active)
{
    if (m_isGraphicalUIActive == active)
        return;
    m_isGraphicalUIActive = active;
    emit isGraphicalUIActiveChanged(active);
}

void Kx30TelegramManager::setHasVoiceControl(bool hasVoiceControl)
{
    if (m_hasVoiceControl == hasVoiceControl)
        return;
    m_hasVoiceControl = hasVoiceControl;
    emit hasVoiceControlChanged();
}

void Kx30TelegramManager::onVoiceControlChanged(bool voiceControl)
{
    if (m_voiceControl == voiceControl)
        return;
    m_voiceControl = voiceControl;
    emit voiceControlStateChanged(voiceControl);
}

// Signals even when the value is unchanged, and the same goes for the next two setters. Say the
// device reports off, the user switches on and no report follows: functionalConfigTwoBitsGaveWay
// passes off again, and only the repeated signal moves the switch back.
void Kx30TelegramManager::onDisableInternalPsmLoginChanged(bool disableInternalPsmLogin)
{
    m_disableInternalPsmLogin = disableInternalPsmLogin;
    emit disableInternalPsmLoginChanged();
}

void Kx30TelegramManager::onHideServiceInfoChanged(bool hideServiceInfo)
{
    m_hideServiceInfo = hideServiceInfo;
    emit hideServiceInfoChanged();
}

void Kx30TelegramManager::onEcoSaveActiveChanged(bool ecoSaveActive)
{
    m_ecoSaveActive = ecoSaveActive;
    emit ecoSaveActiveChanged();
}

void Kx30TelegramManager::onSetMasterCode(QString currentMasterCode)
{
    if (m_masterCode == currentMasterCode)
        return;
    m_masterCode = currentMasterCode;
    emit masterCodeChanged();
}

void Kx30TelegramManager::onSetNfcCardGroup(QString currentValue)
{
    if (m_nfcCardGroup != currentValue) {
        m_nfcCardGroup = currentValue;
        emit nfcCardGroupChanged();
    }
    // Comes after the change signal, so a listener that drops its own entry here already reads the
    // new value from the property.
    emit nfcCardGroupAnswered();
}

void Kx30TelegramManager::setFunctionalConfigTwo(uint16_t value)
{
    // A report replaces whatever option write was still on its way.
    m_functionalConfigTwoKnown = true;
    // Holds the plain report. Pending bits are laid over it only when a write is put together, so
    // this stays the state to fall back on when a write is not confirmed.
    m_functionalConfigTwo = value;
    m_functionalConfigTwoPending.confirm(Paragraph::FunctionalConfigTwo);
}

// Does not touch the timer: a window that is already running still clears the flag when it ends.
void Kx30TelegramManager::setUpdateFlag(bool updateFlag)
{
    m_updateFlag = updateFlag;
}

void Kx30TelegramManager::startUpdateFlagWindow()
{
    m_updateFlag = true;
    // Starting a running timer begins its time anew. With 3000 ms, calls at 0 and 2000 ms keep the
    // flag set until about 5000 ms.
    m_updateFlagTimer.start(m_updateFlagWindow);
}

void Kx30TelegramManager::onSetUpdateFlag()
{
    m_updateFlag = false;
    // The timer repeats by default, so it has to be stopped to fire once per window.
    m_updateFlagTimer.stop();
}

// Runs in the manager's thread through the queued signal, so the value needs no lock. It reads 0
// until the scan has delivered.
void Kx30TelegramManager::onCrc32ThreadFinished(uint32_t crc32Val)
{
    m_softwareChecksum = crc32Val;
}

void Kx30TelegramManager::onCalculateCrc32Error(QString error)
{
    qWarning() << "Error on calculating crc value: " << error;
}

// ---------------------------------------------------------------- start-up timer and unit status

void Kx30TelegramManager::onSendRequestTelegrams()
{
    // Each tick passes through up to three stages: wait for the program data, then for device
    // type, language and variants, then finish. The stage is derived anew from the cache every
    // time, so answers may arrive in any order.
    askForGuiDeviceTypeAgain();
    ApplicationController *cache = ApplicationController::getInstance();
    // A value of 0xFF counts as not received yet. With ticks 200 ms apart and an interval of 1000
    // ms, the data is asked for again on about every fifth tick.
    if (cache->programCount() == 0xFF || cache->tanningProgram() == 0xFF) {
        // The main control sends the program's unit state when asked for the start-up
        // data; a request that went nowhere (no broker yet, address still taken) must not
        // leave the screen blank for good: ask again, at most once per interval.
        if (!m_lastStartupAsk.isValid() || m_lastStartupAsk.elapsed() >= m_startupAskInterval)
            askForStartupData();
        return;
    }
    if (cache->deviceType() == EnumProviderClass::DEVICE_TYPE_UNDEFINED
        || cache->language() == 0xFF
        || cache->velnixValid() == EnumProviderClass::VELNIX_VALID_UNDEFINED
        || cache->customerVariant() == EnumProviderClass::CUSTOMER_VARIANT_UNDEFINED) {
        requestDeviceType();
        requestDeviceType();
        // Repeated on each tick, but sendUnitStatusTelegram drops a report equal to the one before
        // it, so the bus sees it once unless another bit was reported in between.
        sendUnitStatusTelegram(UnitStatusBit::DeviceNotReady, true);
        return;
    }

    sendUnitStatusTelegram(UnitStatusBit::LanguageSet, false);
    sendUnitStatusTelegram(UnitStatusBit::DeviceNotReady, false);
    if (m_requestTimer) {
        m_requestTimer->stop();
        // This slot is run by the timer's own timeout, so the timer must not be deleted directly.
        // Setting the pointer to null ends the start-up phase for onBrokerRegistered.
        m_requestTimer->deleteLater();
        m_requestTimer = nullptr;
    }
    if (m_lastGuiDeviceTypeAsk.isValid() && !m_guiDeviceTypeAnswered)
        qInfo() << "the main control left the GUI variant (paragraph 422) unanswered during the start-up;"
                   " it is not asked for again";
    // Called last, when the timer is gone and the unit is reported ready, so whatever it triggers
    // already finds the start-up completed.
    cache->startStateMachine();
}

// Only repeats a request: until requestGuiDeviceType has been called once its clock is invalid and
// nothing is sent. Each repetition restarts that clock.
void Kx30TelegramManager::askForGuiDeviceTypeAgain()
{
    if (!m_lastGuiDeviceTypeAsk.isValid() || m_guiDeviceTypeAnswered
        || m_lastGuiDeviceTypeAsk.elapsed() < m_startupAskInterval)
        return;
    requestGuiDeviceType();
}

void Kx30TelegramManager::askForStartupData()
{
    // Restarted for every caller, so a request caused by a new broker registration also puts off
    // the next one from the timer.
    m_lastStartupAsk.start();
    requestLanguage();
    requestDeviceType();
    // Reported again even when it was reported before: the earlier report may have
    // gone nowhere.
    m_hasLastUnitStatusChange = false;
    sendUnitStatusTelegram(UnitStatusBit::DeviceNotReady, true);
}

void Kx30TelegramManager::onBrokerRegistered()
{
    if (m_requestTimer) {
        // Still starting: everything the start needs, now.
        askForStartupData();
    } else {
        // The display is already running, so the values are refreshed without reporting the device
        // as not ready.
        requestLanguage();
        requestDeviceType();
    }
    // While starting, the read of the device-model tests may have gone nowhere, too; it
    // is asked for again at most once per interval all the same.
    if (m_requestTimer)
        askForGuiDeviceTypeAgain();
    // The first requests of the internal display's screens.
    if (Kx30Ui::DataStorage::getInstance()->getZvDisplayType() == Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL) {
        requestAudioDirList();
        requestEnabledAudioSources();
    }
}

// bitToSet is a bit index, not a mask: 3 with true sets 0x08. Only a repetition of the last bit
// and value is dropped, so setting A, then B, then A again sends three telegrams. The telegram
// carries bits 0 to 7.
void Kx30TelegramManager::sendUnitStatusTelegram(uint16_t bitToSet, bool val)
{
    if (m_hasLastUnitStatusChange && m_lastUnitStatusValue == val && m_lastUnitStatusBit == bitToSet)
        return;

    // The start value is a marker and not a set of reported bits, so the first change builds on 0.
    uint32_t status = m_unitStatus == UnitStatusBit::StartValue ? 0 : m_unitStatus;
    const uint32_t mask = 1u << (bitToSet % 32);
    status = val ? (status | mask) : (status & ~mask);
    m_unitStatus = uint16_t(status);

    onTelegramToSendToMainControl(ToMainControl::UnitStatus,
                                  QByteArray(1, char(m_unitStatus & 0xFF)));
    m_lastUnitStatusValue = val;
    m_lastUnitStatusBit = bitToSet;
    m_hasLastUnitStatusChange = true;
}

// ---------------------------------------------------------------- requests and commands

void Kx30TelegramManager::requestParagraph(uint16_t number)
{
    // The number goes out low part first. The answer arrives as a separate telegram.
    QByteArray data;
    data.append(char(paragraphLow(number)));
    data.append(char(paragraphHigh(number)));
    emit sendMainControlTelegram(ToMainControl::ParagraphRead, data);
}

void Kx30TelegramManager::sendUnitCommand(uchar unit, uchar value)
{
    QByteArray data;
    data.append(char(unit));
    data.append(char(value));
    emit sendMainControlTelegram(ToMainControl::UnitCommand, data);
}

void Kx30TelegramManager::requestLanguage()
{
    requestParagraph(Paragraph::Language);
}

void Kx30TelegramManager::requestDeviceType()
{
    requestParagraph(Paragraph::DeviceType);
}

void Kx30TelegramManager::requestGuiDeviceType()
{
    // The clock starts here and not in the repeating method, so a request from any caller delays
    // the next repetition.
    m_lastGuiDeviceTypeAsk.start();
    requestParagraph(Paragraph::GuiDeviceType);
}

void Kx30TelegramManager::requestMasterCode()
{
    requestParagraph(Paragraph::MasterCode);
}

void Kx30TelegramManager::requestEnabledAudioSources()
{
    requestParagraph(Paragraph::EnabledAudioSources);
}

void Kx30TelegramManager::requestFunctionalConfigTwoTelegram()
{
    requestParagraph(Paragraph::FunctionalConfigTwo);
}

void Kx30TelegramManager::requestFactoryOperationTelegram()
{
    requestParagraph(Paragraph::FactoryOperation);
}

void Kx30TelegramManager::onSessionModeEntered()
{
    requestParagraph(Paragraph::EquipmentFlags);
}

void Kx30TelegramManager::requestAudioDirList()
{
    emit sendAudioControllerTelegram(ToAudioController::SendFolderList);
}

void Kx30TelegramManager::sendLampsOn()
{
    sendUnitCommand(Unit::TanningLamps, UnitValue::On);
}

void Kx30TelegramManager::sendLampsOff()
{
    sendUnitCommand(Unit::TanningLamps, UnitValue::Off);
}

void Kx30TelegramManager::startDemoMode()
{
    sendUnitCommand(Unit::BodyLamps, UnitValue::DemoMode);
}

void Kx30TelegramManager::setVoiceControl(bool voiceControl)
{
    sendUnitCommand(Unit::VoiceControl, voiceControl ? UnitValue::On : UnitValue::Off);
}

// The first call sends and opens a window of 500 ms by default; calls within it are dropped and,
// unlike with the touch sound, do not extend it. Calls at 0, 300 and 600 ms send two commands.
void Kx30TelegramManager::sendReduceRedLight()
{
    if (m_reduceRedLightPending)
        return;
    m_reduceRedLightPending = true;
    sendUnitCommand(Unit::LedLamps, UnitValue::ReduceRedLight);
    QTimer::singleShot(m_reduceRedLightInterval, this,
                       &Kx30TelegramManager::onResetPreventReduceRedLight);
}

void Kx30TelegramManager::onResetPreventReduceRedLight()
{
    m_reduceRedLightPending = false;
}

void Kx30TelegramManager::raiseRedLightBackToDefault()
{
    sendUnitCommand(Unit::LedLamps, UnitValue::RedLightToDefault);
}

void Kx30TelegramManager::sendReset()
{
    emit sendMainControlTelegram(ToMainControl::Reset);
}

void Kx30TelegramManager::setTouchSoundInterval(int milliseconds)
{
    m_playTouchSoundTimer.setInterval(milliseconds);
}

// The first touch sounds at once. With 100 ms, touches at 0, 60 and 120 ms give one sound, and the
// next is possible from about 220 ms, counted from the last touch.
void Kx30TelegramManager::onPlayTouchSound()
{
    // Restarted on every touch: a burst of touches closer than the interval sounds once.
    m_playTouchSoundTimer.start();
    if (!m_touchSoundAllowed)
        return;
    emit sendMainControlTelegram(ToMainControl::TouchSound);
    m_touchSoundAllowed = false;
}

void Kx30TelegramManager::onPlayTouchSoundTimerTimedOut()
{
    m_touchSoundAllowed = true;
    m_playTouchSoundTimer.stop();
}

// The track goes low byte first: 300, which is 0x012C, is sent as 2C 01.
void Kx30TelegramManager::onVoiceGuideTrackToPlay(uint16_t track)
{
    QByteArray data;
    data.append(char(track & 0xFF));
    data.append(char(track >> 8));
    emit sendMainControlTelegram(ToMainControl::PlayVoiceTrack, data);
}

void Kx30TelegramManager::enterAndRefreshPsmMode()
{
    emit sendMainControlTelegram(ToMainControl::ServiceMode, QByteArray(1, char(ServiceMode::EnterOrRefresh)));
}

void Kx30TelegramManager::stopPsmMode()
{
    emit sendMainControlTelegram(ToMainControl::ServiceMode, QByteArray(1, char(ServiceMode::Stop)));
}

void Kx30TelegramManager::sendMessageToInternalDisplay(QString text)
{
    emit sendInternalDisplayTelegram(ToDisplay::Message, text.toUtf8());
}

bool Kx30TelegramManager::isInternalDisplay()
{
    return Kx30Ui::DataStorage::getInstance()->getZvDisplayType()
           == Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL;
}

// ---------------------------------------------------------------- paragraph 406 options

bool Kx30TelegramManager::writeFunctionalConfigTwoBit(int bit, bool on)
{
    // The range is checked before the shift, because shifting by a negative count is undefined. An
    // index outside 0 to 15 yields mask 0 and returns before anything is held as pending.
    const uint16_t mask = (bit >= 0 && bit < 16) ? uint16_t(1u << bit) : uint16_t(0);
    if (mask == 0) {
        qWarning() << "Paragraph 406 has no bit" << bit << "; nothing is written";
        return false;
    }
    // Held also when nothing goes out: the switch that shows the entry gives way with it.
    m_functionalConfigTwoPending.hold(Paragraph::FunctionalConfigTwo, mask, on ? mask : 0u,
                                      m_functionalConfigTwoHoldMs);
    if (!m_functionalConfigTwoKnown) {
        qWarning() << "No report of paragraph 406 yet; the option write is not sent";
        return false;
    }
    // A write replaces all 16 bits, so it starts from the last report with the pending bits laid
    // over it. With report 0x0001, switching bit 3 on sends 0x0009; switching bit 0 off before the
    // next report sends 0x0008.
    const uint16_t value =
        uint16_t(m_functionalConfigTwoPending.apply(Paragraph::FunctionalConfigTwo, m_functionalConfigTwo));

    QByteArray data;
    data.append(char(paragraphLow(Paragraph::FunctionalConfigTwo)));
    data.append(char(paragraphHigh(Paragraph::FunctionalConfigTwo)));
    // The value goes high byte first, the opposite of the paragraph number above it.
    data.append(char(value >> 8));
    data.append(char(value & 0xFF));
    emit sendMainControlTelegram(ToMainControl::ParagraphWrite, data);
    return true;
}

// Signals just the bits named in mask, each with its last reported state: report 0x0001 with mask
// 0x0008 concerns bit 3 alone and shows it as off. Before any report the stored value is 0, so an
// option tried out too early falls back to off.
void Kx30TelegramManager::functionalConfigTwoBitsGaveWay(uint16_t mask)
{
    const uint16_t reported = m_functionalConfigTwo;
    auto shown = [mask](int bit) { return (mask & (1u << bit)) != 0; };
    auto on = [reported](int bit) { return (reported & (1u << bit)) != 0; };
    if (shown(FunctionalConfigTwoBit::DisableInternalPsmLogin))
        onDisableInternalPsmLoginChanged(on(FunctionalConfigTwoBit::DisableInternalPsmLogin));
    if (shown(FunctionalConfigTwoBit::HideServiceInfo))
        onHideServiceInfoChanged(on(FunctionalConfigTwoBit::HideServiceInfo));
    if (shown(FunctionalConfigTwoBit::EcoSaveActive))
        onEcoSaveActiveChanged(on(FunctionalConfigTwoBit::EcoSaveActive));
    emit functionalConfigTwoGaveWay(reported, mask);
}

// Does not change the property. Its value moves in onDisableInternalPsmLoginChanged, so the getter
// does not show a state that was merely requested. The next two setters work the same way.
void Kx30TelegramManager::setDisableInternalPsmLogin(bool disableInternalPsmLogin)
{
    writeFunctionalConfigTwoBit(FunctionalConfigTwoBit::DisableInternalPsmLogin, disableInternalPsmLogin);
}

void Kx30TelegramManager::setHideServiceInfo(bool hideServiceInfo)
{
    writeFunctionalConfigTwoBit(FunctionalConfigTwoBit::HideServiceInfo, hideServiceInfo);
}

void Kx30TelegramManager::setEcoSaveActive(bool ecoSaveActive)
{
    writeFunctionalConfigTwoBit(FunctionalConfigTwoBit::EcoSaveActive, ecoSaveActive);
}

// ---------------------------------------------------------------- master code and NFC card group

void Kx30TelegramManager::writeFourDigitParagraph(uint16_t paragraph, const QString &text,
                                                  const char *what, const char *function)
{
    // Any other length, including an empty text, is ignored without a log line, so a half-typed
    // entry is never written.
    if (text.size() != 4)
        return;

    QByteArray data;
    data.append(char(paragraphLow(paragraph)));
    data.append(char(paragraphHigh(paragraph)));
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        // Each character becomes one byte holding its value, not its character code. Base 16 also
        // admits letters: "12A4" gives 01 02 0A 04.
        const uint digit = QString(text.at(i)).toUInt(&ok, 16);
        if (!ok) {
            // Names only the position: the code itself never reaches the log.
            qWarning().noquote() << QStringLiteral("Could not convert %1 %2 digit!").arg(i + 1).arg(
                QLatin1String(what))
                                 << function;
            return;
        }
        data.append(char(digit));
    }
    // Reached only when all four digits were converted, so a bad one never leads to a partial
    // write.
    emit sendMainControlTelegram(ToMainControl::ParagraphWrite, data);
}

// The stored code stays as it is until onSetMasterCode brings one in. The function name is passed
// as plain text for the log and has to be adapted by hand when the method is renamed.
void Kx30TelegramManager::setMasterCode(const QString &text)
{
    writeFourDigitParagraph(Paragraph::MasterCode, text, "mastercode",
                            "void Kx30TelegramManager::setMasterCode(const QString&)");
}

void Kx30TelegramManager::setNfcCardGroup(const QString &text)
{
    writeFourDigitParagraph(Paragraph::NfcCardGroup, text, "nfc",
                            "void Kx30TelegramManager::setNfcCardGroup(const QString&)");
}
