#include "brumixaromacontrollerpsm.h"

#include "psmparameterio.h"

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
    if (stopped)
        m_pollTimer->stop();
}

void BrumixAromaControllerPsm::onRequestBrumixTestFillState()
{
    PsmParameterIo::requestParagraph(135);
}
