/*
 * Keeps six equipment flags and asks the main control for the paragraph behind them. initView()
 * just sends the read request; the flags change later, when the slots are called with the decoded
 * bits. Each slot passes its member and its notify signal to the shared update() helper, so all
 * six follow the same rule for storing and notifying.
 */
#include "deviceassemblycontroller.h"

#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"

namespace {

template <typename Signal>
void update(DeviceAssemblyController* self, bool& flag, bool value, Signal signal)
{
    // A repeated report stays silent. A first report of false does too, because the flags start as
    // false.
    if (flag == value)
        return;
    // Stored before the signal, so a binding that reads the getter during the emit sees the new
    // value.
    flag = value;
    emit(self->*signal)();
}

} // namespace

DeviceAssemblyController::DeviceAssemblyController(QObject* parent)
    : PsmControllerInterface(parent)
{
}

void DeviceAssemblyController::initView()
{
    using namespace Kx30Vocabulary;
    QByteArray data;
    // The low part of the paragraph number goes before the high part.
    data.append(char(paragraphLow(Paragraph::EquipmentFlags)));
    data.append(char(paragraphHigh(Paragraph::EquipmentFlags)));
    Kx30TelegramManager::getInstance()->onTelegramToSendToMainControl(ToMainControl::ParagraphRead, data);
}

void DeviceAssemblyController::onAirConditionChanged(bool airConditionExists)
{
    update(this, m_airCondition, airConditionExists, &DeviceAssemblyController::airConditionChanged);
}

void DeviceAssemblyController::onKalvorChanged(bool kalvorExists)
{
    update(this, m_kalvor, kalvorExists, &DeviceAssemblyController::kalvorChanged);
}

void DeviceAssemblyController::onAromaChanged(bool aromaExists)
{
    update(this, m_aroma, aromaExists, &DeviceAssemblyController::aromaChanged);
}

void DeviceAssemblyController::onBrumixChanged(bool brumixExists)
{
    update(this, m_brumix, brumixExists, &DeviceAssemblyController::brumixChanged);
}

void DeviceAssemblyController::onVoiceGuideChanged(bool voiceGuideExists)
{
    update(this, m_voiceGuide, voiceGuideExists, &DeviceAssemblyController::voiceGuideChanged);
}

void DeviceAssemblyController::onVoiceControlChanged(bool voiceControlExists)
{
    update(this, m_voiceControl, voiceControlExists, &DeviceAssemblyController::voiceControlChanged);
}
