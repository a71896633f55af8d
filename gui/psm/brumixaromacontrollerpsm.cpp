/*
 * Reads and writes the parameters of the mist and aroma page: paragraph 135 for the test and fill
 * programs, 145 for the pump output, 98 for the cabin aroma. initView() requests all three, and
 * the slots store what is reported and notify the page. The setters only send, so a property keeps
 * its old value until a report arrives. Once a program is switched on, a timer requests 135 again
 * every second.
 */
#include "brumixaromacontrollerpsm.h"

#include <QDebug>

#include "psmdatacontroller.h"
#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {135, 145, 98};

} // namespace

BrumixAromaControllerPsm::BrumixAromaControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
    m_pollTimer = new QTimer(this);
    m_pollTimer->setInterval(1000);
    connect(m_pollTimer, &QTimer::timeout, this, &BrumixAromaControllerPsm::onRequestBrumixTestFillState);
}

BrumixAromaControllerPsm::~BrumixAromaControllerPsm() = default;

void BrumixAromaControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

bool BrumixAromaControllerPsm::brumixTestProgram() const
{
    return m_brumixTestProgram;
}

bool BrumixAromaControllerPsm::brumixFillProgram() const
{
    return m_brumixFillProgram;
}

uint8_t BrumixAromaControllerPsm::brumixPumpAdjust() const
{
    return m_brumixPumpAdjust;
}

bool BrumixAromaControllerPsm::cabinAroma() const
{
    return m_cabinAroma;
}

void BrumixAromaControllerPsm::onBrumixTestStarted(bool value)
{
    m_brumixTestProgram = value;
    emit brumixTestProgramChanged();
}

void BrumixAromaControllerPsm::onBrumixFillStarted(bool value)
{
    m_brumixFillProgram = value;
    emit brumixFillProgramChanged();
}

void BrumixAromaControllerPsm::onBrumixPumpAdjustChanged(uchar value)
{
    m_brumixPumpAdjust = value;
    emit brumixPumpAdjustChanged();
}

void BrumixAromaControllerPsm::onCabinAromaChanged(bool value)
{
    m_cabinAroma = value;
    emit cabinAromaChanged();
}

void BrumixAromaControllerPsm::onBrumixTestFillStopped(bool stopped)
{
    // Polling ends here and not when a program is switched off, so 135 is still requested until
    // the stop is reported.
    if (stopped)
        m_pollTimer->stop();
}

void BrumixAromaControllerPsm::onRequestBrumixTestFillState()
{
    PsmParameterIo::requestParagraph(135);
}

// Paragraph 135 takes one program number: 1 for the test, 2 for the fill, 0 for neither. Switching
// the fill on after the test writes 2 over the 1, and switching either one off writes 0, whichever
// was set.
void BrumixAromaControllerPsm::writeProgram(uint8_t program, bool on)
{
    if (on)
        m_pollTimer->start();
    PsmParameterTable::writeValue(135, on ? program : 0);
}

void BrumixAromaControllerPsm::setBrumixTestProgram(bool on)
{
    writeProgram(1, on);
}

void BrumixAromaControllerPsm::setBrumixFillProgram(bool on)
{
    writeProgram(2, on);
}

void BrumixAromaControllerPsm::setBrumixPumpAdjust(uint8_t brumixPumpAdjust)
{
    PsmParameterTable::writeValue(145, brumixPumpAdjust);
}

void BrumixAromaControllerPsm::setCabinAroma(bool cabinAroma)
{
    // The parent must be the data controller, which writes the flag bit; with another parent or
    // none the cast gives null and the request is dropped.
    auto* dc = qobject_cast<PsmDataController*>(parent());
    if (!dc) {
        qWarning() << "Mist and aroma page without data controller; paragraph 98 not written";
        return;
    }
    dc->writeFunctionFlagBit(15, cabinAroma);
}

QVariant BrumixAromaControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    int value = 0;
    // An unknown key or a text that number() rejects gives an invalid QVariant, which
    // acceptKeypadValue() treats as a refusal.
    if (attributeKeyName != QLatin1String("pumpAdjust") || !PsmKeypadText::number(text, 99, &value))
        return QVariant();
    return value;
}

bool BrumixAromaControllerPsm::acceptKeypadValue(const QString& attributeKeyName, const QString& text)
{
    if (attributeKeyName != QLatin1String("pumpAdjust")) {
        qWarning() << "Unknown keypad key" << attributeKeyName;
        return false;
    }
    const QVariant value = keypadEntryValue(attributeKeyName, text);
    if (!value.isValid()) {
        qWarning() << "Pump output is not a number of 0 to 99; nothing sent";
        return false;
    }
    // The limit of 99 passed to number() lets the value fit into uint8_t.
    setBrumixPumpAdjust(uint8_t(value.toInt()));
    return true;
}
