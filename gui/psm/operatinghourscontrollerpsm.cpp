/*
 * Feeds the operating-hours page with counters and thresholds and sends the page's resets and new
 * thresholds out as paragraph writes. initView() requests the paragraphs, and the on...Changed
 * slots store the reported values and emit the notify signals that make the page read the getters
 * again. Threshold entries from the keypad are looked up by key in kThresholdKeys, which leads
 * from the key to the paragraph to write or read. Neither writes nor resets touch the members, so
 * the page keeps its old number until a slot delivers a new one.
 */
#include "operatinghourscontrollerpsm.h"

#include <QDebug>

#include "psmkeypadtext.h"
#include "psmparameterio.h"
#include "psmparametertable.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {1, 2, 212, 213, 3, 22, 360, 26, 392, 391, 59, 58, 60, 77, 394, 405};

// The counters themselves are 4-byte values whose only write is a reset (0xAA);
// the thresholds are 16-bit values.
const struct ThresholdKey {
    // Compared case-sensitively with the attribute key the page passes, so both sides must spell
    // it alike.
    const char* key;
    // Used for both directions: acceptThresholdValue() writes this paragraph and readThreshold()
    // requests it. The threshold setters repeat the same numbers as literals, so a change belongs
    // in both places.
    uint16_t paragraph;
} kThresholdKeys[] = {
    {"airConditionHoursThreshold", 405},
    {"filterThreshold", 60},
    {"shoulderTannerThreshold", 77},
    {"faceTannerThreshold", 59},
    {"lowPressureThreshold", 58},
};

// Upper limit for keypad entries. It also lies well below 65535, so the cast to uint16_t in
// acceptThresholdValue() loses nothing.
const int kMaxThreshold = 9999;

} // namespace

// Starts no reads; until initView() has been called and reports have come in, the getters return
// the defaults set in the header.
OperatingHoursControllerPsm::OperatingHoursControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

OperatingHoursControllerPsm::~OperatingHoursControllerPsm() = default;

// Only sends the requests and returns no values. A second call asks for the same paragraphs again,
// which refreshes the page.
void OperatingHoursControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

uint32_t OperatingHoursControllerPsm::totalHours() const
{
    return m_totalHours;
}

uint32_t OperatingHoursControllerPsm::lowPressureHours() const
{
    return m_lowPressureHours;
}

// A text, unlike the neighbouring counters, so it can hold "-" while nothing has been reported.
QString OperatingHoursControllerPsm::lowPressureTypAHours() const
{
    return m_lowPressureTypAHours;
}

QString OperatingHoursControllerPsm::lowPressureTypBHours() const
{
    return m_lowPressureTypBHours;
}

uint32_t OperatingHoursControllerPsm::faceTannerHours() const
{
    return m_faceTannerHours;
}

uint32_t OperatingHoursControllerPsm::shoulderTannerHours() const
{
    return m_shoulderTannerHours;
}

uint32_t OperatingHoursControllerPsm::filterHours() const
{
    return m_filterHours;
}

uint32_t OperatingHoursControllerPsm::airConditionHours() const
{
    return m_airConditionHours;
}

uint32_t OperatingHoursControllerPsm::brumixHours() const
{
    return m_brumixHours;
}

uint32_t OperatingHoursControllerPsm::aromaHours() const
{
    return m_aromaHours;
}

// The threshold getters return 0 until the first report, which looks the same as a threshold set
// to 0.
uint32_t OperatingHoursControllerPsm::lowPressureHoursThreshold() const
{
    return m_lowPressureHoursThreshold;
}

uint32_t OperatingHoursControllerPsm::faceTannerHoursThreshold() const
{
    return m_faceTannerHoursThreshold;
}

uint32_t OperatingHoursControllerPsm::airConditionHoursThreshold() const
{
    return m_airConditionHoursThreshold;
}

uint32_t OperatingHoursControllerPsm::shoulderTannerHoursThreshold() const
{
    return m_shoulderTannerHoursThreshold;
}

uint32_t OperatingHoursControllerPsm::filterHoursThreshold() const
{
    return m_filterHoursThreshold;
}

uint32_t OperatingHoursControllerPsm::brumixHoursThreshold() const
{
    return m_brumixHoursThreshold;
}

// The member is set before the signal is emitted, here and in the slots below, because a directly
// connected receiver reads the getter during the emit. The signal goes out even when the value is
// unchanged.
void OperatingHoursControllerPsm::onTotalHoursChanged(uint value)
{
    m_totalHours = value;
    emit totalHoursChanged();
}

void OperatingHoursControllerPsm::onLowPressureHoursChanged(uint value)
{
    m_lowPressureHours = value;
    emit lowPressureHoursChanged();
}

void OperatingHoursControllerPsm::onLowPressureTypAHoursChanged(const QString& value)
{
    m_lowPressureTypAHours = value;
    emit lowPressureTypAHoursChanged();
}

void OperatingHoursControllerPsm::onLowPressureTypBHoursChanged(const QString& value)
{
    m_lowPressureTypBHours = value;
    emit lowPressureTypBHoursChanged();
}

void OperatingHoursControllerPsm::onFaceTannerHoursChanged(uint value)
{
    m_faceTannerHours = value;
    emit faceTannerHoursChanged();
}

void OperatingHoursControllerPsm::onShoulderTannerHoursChanged(uint value)
{
    m_shoulderTannerHours = value;
    emit shoulderTannerHoursChanged();
}

void OperatingHoursControllerPsm::onFilterHoursChanged(uint value)
{
    m_filterHours = value;
    emit filterHoursChanged();
}

void OperatingHoursControllerPsm::onAirConditionHoursChanged(uint value)
{
    m_airConditionHours = value;
    emit airConditionHoursChanged();
}

void OperatingHoursControllerPsm::onBrumixHoursChanged(uint value)
{
    m_brumixHours = value;
    emit brumixHoursChanged();
}

void OperatingHoursControllerPsm::onAromaHoursChanged(uint value)
{
    m_aromaHours = value;
    emit aromaHoursChanged();
}

// The threshold slots take 16-bit values and widen them into 32-bit members, so no value is cut.
void OperatingHoursControllerPsm::onLowPressureHoursThresholdChanged(ushort value)
{
    m_lowPressureHoursThreshold = value;
    emit lowPressureHoursThresholdChanged();
}

void OperatingHoursControllerPsm::onFaceTannerHoursThresholdChanged(ushort value)
{
    m_faceTannerHoursThreshold = value;
    emit faceTannerHoursThresholdChanged();
}

void OperatingHoursControllerPsm::onAirConditionHoursThresholdChanged(ushort value)
{
    m_airConditionHoursThreshold = value;
    emit airConditionHoursThresholdChanged();
}

void OperatingHoursControllerPsm::onShoulderTannerHoursThresholdChanged(ushort value)
{
    m_shoulderTannerHoursThreshold = value;
    emit shoulderTannerHoursThresholdChanged();
}

void OperatingHoursControllerPsm::onFilterHoursThresholdChanged(ushort value)
{
    m_filterHoursThreshold = value;
    emit filterHoursThresholdChanged();
}

void OperatingHoursControllerPsm::onBrumixHoursThresholdChanged(ushort value)
{
    m_brumixHoursThreshold = value;
    emit brumixHoursThresholdChanged();
}

// componentToReset is itself the paragraph number and goes on without a lookup or check, so the
// caller must pass the paragraph of a counter. The displayed hours stay as they are until the
// counter is reported again.
void OperatingHoursControllerPsm::resetComponentOperatingHours(uint16_t componentToReset)
{
    PsmParameterTable::resetValue(componentToReset);
}

// The threshold setters take a number directly and do not apply kMaxThreshold; that limit belongs
// to the keypad path.
void OperatingHoursControllerPsm::setLowPressureHoursThreshold(uint16_t lowPressureHoursThreshold)
{
    PsmParameterTable::writeValue(58, lowPressureHoursThreshold);
}

void OperatingHoursControllerPsm::setFaceTannerHoursThreshold(uint16_t faceTannerHoursThreshold)
{
    PsmParameterTable::writeValue(59, faceTannerHoursThreshold);
}

void OperatingHoursControllerPsm::setAirConditionHoursThreshold(uint16_t airConditionHoursThreshold)
{
    PsmParameterTable::writeValue(405, airConditionHoursThreshold);
}

void OperatingHoursControllerPsm::setShoulderTannerHoursThreshold(uint16_t shoulderTannerHoursThreshold)
{
    PsmParameterTable::writeValue(77, shoulderTannerHoursThreshold);
}

void OperatingHoursControllerPsm::setFilterHoursThreshold(uint16_t filterHoursThreshold)
{
    PsmParameterTable::writeValue(60, filterHoursThreshold);
}

// 394 has no entry in kThresholdKeys, so the keypad methods cannot reach this threshold and it is
// written here.
void OperatingHoursControllerPsm::setBrumixHoursThreshold(uint16_t brumixHoursThreshold)
{
    PsmParameterTable::writeValue(394, brumixHoursThreshold);
}

namespace {

// Returns a pointer into the static table, which stays valid for the whole run and must not be
// deleted, or nullptr for an unknown key. Callers test for nullptr before they use the paragraph.
const ThresholdKey* thresholdKey(const QString& attributeKeyName)
{
    for (const ThresholdKey& entry : kThresholdKeys) {
        if (attributeKeyName == QLatin1String(entry.key))
            return &entry;
    }
    return nullptr;
}

} // namespace

QVariant OperatingHoursControllerPsm::keypadEntryValue(const QString& attributeKeyName, const QString& text) const
{
    int value = 0;
    // The key is tested first, so the text is not parsed for an unknown key. The 0 that value
    // starts with is never returned for a refused text, because a failed parse leaves through the
    // invalid QVariant.
    if (!thresholdKey(attributeKeyName) || !PsmKeypadText::number(text, kMaxThreshold, &value))
        return QVariant();
    return value;
}

bool OperatingHoursControllerPsm::acceptThresholdValue(const QString& attributeKeyName, const QString& text)
{
    // Looked up here as well as in keypadEntryValue(), because the entry supplies the paragraph
    // and an unknown key gets its own warning.
    const ThresholdKey* entry = thresholdKey(attributeKeyName);
    if (!entry) {
        qWarning() << "Unknown threshold key" << attributeKeyName;
        return false;
    }
    // Writes the very number the preview gives: "filterThreshold" with "500" sends 500 to
    // paragraph 60.
    const QVariant value = keypadEntryValue(attributeKeyName, text);
    if (!value.isValid()) {
        qWarning() << "Threshold entry is not a number of 0 to 9999; nothing sent";
        return false;
    }
    PsmParameterTable::writeValue(entry->paragraph, uint16_t(value.toInt()));
    return true;
}

// Returns nothing to the caller: the threshold reaches the page through its on...Changed slot and
// notify signal.
void OperatingHoursControllerPsm::readThreshold(const QString& attributeKeyName)
{
    const ThresholdKey* entry = thresholdKey(attributeKeyName);
    if (!entry) {
        qWarning() << "Unknown threshold key" << attributeKeyName;
        return;
    }
    PsmParameterIo::requestParagraph(entry->paragraph);
}
