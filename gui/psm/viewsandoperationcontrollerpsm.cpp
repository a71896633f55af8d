#include "viewsandoperationcontrollerpsm.h"

#include <QLocale>

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {23, 24, 382, 49, 144, 269, 404, 225, 429, 430, 138, 294, 472};

} // namespace

ViewsAndOperationControllerPsm::ViewsAndOperationControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
    m_timeRequestTimer = new QTimer(this);
    m_timeRequestTimer->setInterval(1000);
    connect(m_timeRequestTimer, &QTimer::timeout, this, &ViewsAndOperationControllerPsm::onRequestTime);
    m_timeRequestTimer->start();
}

ViewsAndOperationControllerPsm::~ViewsAndOperationControllerPsm() = default;

void ViewsAndOperationControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

QString ViewsAndOperationControllerPsm::currentTime() const
{
    return m_currentTime.isValid() ? m_currentTime.toString(QStringLiteral("hh:mm")) : QString();
}

QString ViewsAndOperationControllerPsm::currentDate() const
{
    return m_currentDate.isValid() ? QLocale::system().toString(m_currentDate, QStringLiteral("dd. MMMM yyyy")) : QString();
}

bool ViewsAndOperationControllerPsm::displayTime12hMode() const
{
    return m_displayTime12hMode;
}

bool ViewsAndOperationControllerPsm::winterSettingsActive() const
{
    return m_winterSettingsActive;
}

uint8_t ViewsAndOperationControllerPsm::keyTone() const
{
    return m_keyTone;
}

uint8_t ViewsAndOperationControllerPsm::keyToneVolume() const
{
    return m_keyToneVolume;
}

bool ViewsAndOperationControllerPsm::cleaningConfirmation() const
{
    return m_cleaningConfirmation;
}

uint8_t ViewsAndOperationControllerPsm::maxSessionTime() const
{
    return m_maxSessionTime;
}

uint16_t ViewsAndOperationControllerPsm::autoStartDelay() const
{
    return m_autoStartDelay;
}

uint8_t ViewsAndOperationControllerPsm::defaultSessionProgram() const
{
    return m_defaultSessionProgram;
}

uint8_t ViewsAndOperationControllerPsm::sensorTargetTime() const
{
    return m_sensorTargetTime;
}

uint8_t ViewsAndOperationControllerPsm::preConditioningTime() const
{
    return m_preConditioningTime;
}

uint8_t ViewsAndOperationControllerPsm::postConditioningTime() const
{
    return m_postConditioningTime;
}

void ViewsAndOperationControllerPsm::onCurrentTimeChanged(const QTime& value)
{
    m_timeToSend = value;
    m_currentTime = value;
    emit currentTimeChanged();
}

void ViewsAndOperationControllerPsm::onCurrentDateChanged(const QDate& value)
{
    m_dateToSend = value;
    m_currentDate = value;
    emit currentDateChanged();
}

void ViewsAndOperationControllerPsm::onDisplayTime12hModeChanged(bool value)
{
    m_displayTime12hMode = value;
    emit displayTime12hModeChanged();
}

void ViewsAndOperationControllerPsm::onSetWinterSettingsActiveChanged(bool value)
{
    m_winterSettingsActive = value;
    emit winterSettingsActiveChanged();
}

void ViewsAndOperationControllerPsm::onKeyToneChanged(uchar value)
{
    m_keyTone = value;
    emit keyToneChanged();
}

void ViewsAndOperationControllerPsm::onKeyToneVolumeChanged(uchar value)
{
    m_keyToneVolume = value;
    emit keyToneVolumeChanged();
}

void ViewsAndOperationControllerPsm::onCleaningConfirmationChanged(bool value)
{
    m_cleaningConfirmation = value;
    emit cleaningConfirmationChanged();
}

void ViewsAndOperationControllerPsm::onMaxSessionTimeChanged(uchar value)
{
    m_maxSessionTime = value;
    emit maxSessionTimeChanged();
}

void ViewsAndOperationControllerPsm::onAutoStartDelayChanged(ushort value)
{
    m_autoStartDelay = value;
    emit autoStartDelayChanged();
}

void ViewsAndOperationControllerPsm::onDefaultSessionProgramChanged(uchar value)
{
    m_defaultSessionProgram = value;
    emit defaultSessionProgramChanged();
}

void ViewsAndOperationControllerPsm::onSensorTargetTimeChanged(uchar value)
{
    m_sensorTargetTime = value;
    emit sensorTargetTimeChanged();
}

void ViewsAndOperationControllerPsm::onPreConditioningTimeChanged(uchar value)
{
    m_preConditioningTime = value;
    emit preConditioningTimeChanged();
}

void ViewsAndOperationControllerPsm::onPostConditioningTimeChanged(uchar value)
{
    m_postConditioningTime = value;
    emit postConditioningTimeChanged();
}

void ViewsAndOperationControllerPsm::onRequestTime()
{
    PsmParameterIo::requestParagraph(24);
}
