/*
 * Carries choices made on the start screens to the main control as telegrams and keeps the values
 * that come back for QML to read. Requests go out from the setters; except for the chosen program,
 * a setter that sends leaves the members alone. Values return through signals of the
 * ApplicationController, wired in the constructor to slots that hand the value to storeChanged and
 * emit the notify signal only if it returns true.
 */
#include "startviewcontroller.h"

#include <QtQml>

#include "customerlink.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

namespace {

// Cuts a value to 4 bits (0 to 15); used for both halves of the Velnix byte.
constexpr quint8 NibbleMask = 0x0F;

// The uncreatable type is registered with the first instance only: registering it again
// for every instance would add a type record each time.
void registerUncreatableTypeOnce()
{
    // A static local is initialised on the first call only, so later controllers pass this line
    // without registering.
    static const int typeId = qmlRegisterUncreatableType<StartViewController>(
        "StartViewController", 1, 0, "StartViewController",
        QStringLiteral("This item cannot be created in QML."));
    Q_UNUSED(typeId);
}

} // namespace

// Until the first Velnix report both levels read 15, since m_velnix starts at 0xFFFF;
// setTanningLevel(3) would then send 0xF3.
StartViewController::StartViewController(QObject *parent)
    : QObject(parent)
    , m_intensityMode(0xFF)
    , m_verifyState(0xFF)
    , m_velnix(0xFFFF)
    , m_tanningProgramSensitiveExist(false)
    , m_tanningProgramMediumExist(false)
    , m_tanningProgramIntensiveExist(false)
    , m_noTanningProgramExist(false)
    , m_pellixLedState(false)
{
    registerUncreatableTypeOnce();

    // Direct connections run the slots in the emitting thread, before the emit returns. The
    // members have no lock, so the cache has to emit in the thread that reads them.
    ApplicationController *ac = cache();
    connect(ac, &ApplicationController::tanningProgramChanged, this,
            &StartViewController::onTanningProgramChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::velnixChanged, this,
            &StartViewController::onVelnixChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::tanningProgramSensitiveExistChanged, this,
            &StartViewController::onTanningProgramSensitiveExistChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::tanningProgramMediumExistChanged, this,
            &StartViewController::onTanningProgramMediumExistChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::tanningProgramIntensiveExistChanged, this,
            &StartViewController::onTanningProgramIntensiveExistChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::noTanningProgramExist, this,
            &StartViewController::onNoTanningProgramExistChanged, Qt::DirectConnection);
    connect(ac, &ApplicationController::pellixLedStateChanged, this,
            &StartViewController::onPellixLedStateChanged, Qt::DirectConnection);
    // Also direct: the manager's slot has run by the time a setter returns, so telegrams reach it
    // in the order of the calls.
    connect(this, &StartViewController::sendTelegramToMainControl, manager(),
            &Kx30TelegramManager::onTelegramToSendToMainControl, Qt::DirectConnection);
}

void StartViewController::setIntensityMode(uchar intensityMode)
{
    // No comparison with the old value: choosing the same program again sends the telegram again.
    // m_verifyState stays as it is until onTanningProgramChanged brings a value.
    m_intensityMode = intensityMode;
    emit sendTelegramToMainControl(ToMainControl::UnitCommand, payload(Unit::TanningProgram, intensityMode));
}

void StartViewController::setInfoText(const QString &infoText)
{
    // Signals on every call, also for an unchanged text, unlike the slots below.
    m_infoText = infoText;
    emit infoTextChanged();
}

void StartViewController::setInfoTextExternal(const QString &infoTextExternal)
{
    m_infoTextExternal = infoTextExternal;
    emit infoTextExternalChanged();
}

uint8_t StartViewController::tanningLevel() const
{
    // The tan level is the low nibble: 0x53 gives 3.
    return static_cast<uint8_t>(m_velnix & NibbleMask);
}

uint8_t StartViewController::skinLevel() const
{
    // The skin level is bits 4 to 7: 0x53 gives 5. The mask after the shift drops the upper byte,
    // so 0x1253 gives 5 too.
    return static_cast<uint8_t>((m_velnix >> 4) & NibbleMask);
}

// A level wider than its nibble would spill into the other level, so it is cut to 4 bits.
void StartViewController::setTanningLevel(uint8_t tanningLevel)
{
    // The skin nibble is taken from the last reported value: with m_velnix 0x53, level 7 sends
    // 0x57 and level 0x12 is cut to 2 and sends 0x52. Masking with 0xF0 also removes the upper
    // byte.
    const quint8 value = static_cast<quint8>((m_velnix & 0xF0) | (tanningLevel & NibbleMask));
    emit sendTelegramToMainControl(ToMainControl::UnitCommand, payload(Unit::Velnix, value));
}

void StartViewController::setSkinLevel(uint8_t skinLevel)
{
    // The mirror case: with m_velnix 0x53, skin level 2 sends 0x23 and the tan level 3 is kept.
    const quint8 value = static_cast<quint8>(((skinLevel & NibbleMask) << 4) | (m_velnix & NibbleMask));
    emit sendTelegramToMainControl(ToMainControl::UnitCommand, payload(Unit::Velnix, value));
}

void StartViewController::setPellixLedState(bool pellixLedOn)
{
    // m_pellixLedState is not touched here; it follows in onPellixLedStateChanged.
    emit sendTelegramToMainControl(ToMainControl::UnitCommand, payload(Unit::LedLamps, switchValue(pellixLedOn)));
}

void StartViewController::onTanningProgramChanged(uchar data)
{
    if (storeChanged(m_verifyState, data))
        emit verifyStateChanged();
}

void StartViewController::onVelnixChanged(uint16_t currentVelnix)
{
    // One signal serves both levels, so a change from 0x53 to 0x57 makes QML read the skin level
    // again as well, though it is still 5.
    if (storeChanged(m_velnix, static_cast<quint16>(currentVelnix)))
        emit velnixValChanged();
}

void StartViewController::onSendDorokaOff()
{
    // Emits the manager's own signal directly instead of going through sendTelegramToMainControl.
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::DorokaVibration, UnitValue::Off));
}

// A toggle: the cached state of the effect light decides which way it goes.
void StartViewController::onEffectIlluminationStateChanged()
{
    // Any value but 0 counts as on. The cache is only read here, so a second call before it
    // changes requests the same state again.
    const bool isOn = cache()->effectIlluminationState() != 0;
    emit manager()->sendMainControlTelegram(ToMainControl::UnitCommand, payload(Unit::EffectLight, switchValue(!isOn)));
}

void StartViewController::onTanningProgramSensitiveExistChanged(bool tanningProgramExist)
{
    if (storeChanged(m_tanningProgramSensitiveExist, tanningProgramExist))
        emit tanningProgramSensitiveExistChanged(tanningProgramExist);
}

void StartViewController::onTanningProgramMediumExistChanged(bool tanningProgramExist)
{
    if (storeChanged(m_tanningProgramMediumExist, tanningProgramExist))
        emit tanningProgramMediumExistChanged(tanningProgramExist);
}

void StartViewController::onTanningProgramIntensiveExistChanged(bool tanningProgramExist)
{
    if (storeChanged(m_tanningProgramIntensiveExist, tanningProgramExist))
        emit tanningProgramIntensiveExistChanged(tanningProgramExist);
}

void StartViewController::onNoTanningProgramExistChanged(bool noTanningProgramExist)
{
    // Kept as a value of its own, not worked out from the three program flags above.
    if (storeChanged(m_noTanningProgramExist, noTanningProgramExist))
        emit noTanningProgramExistChanged(noTanningProgramExist);
}

void StartViewController::onPellixLedStateChanged(bool pellixState)
{
    if (storeChanged(m_pellixLedState, pellixState))
        emit pellixLedStateChanged();
}
