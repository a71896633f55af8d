/*
 * Turns the error reports of the application cache into what the screens show, and asks the main
 * control for the error history. Two lists run side by side: the first feeds a timer that shows
 * one code at a time, such as "E200", the second is published whole as numbers. Both arrive as
 * hexadecimal texts, are sorted so that a mere change of order counts as no news, and are then
 * converted to codes. Fixed tables map codes and device states to source texts, which are
 * translated when a caller asks for them.
 */
#include "errorcontroller.h"

#include <QCoreApplication>
#include <QDebug>
#include <QHash>
#include <algorithm>

#include "applicationcontroller.h"
#include "kx30logging.h"
#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"

namespace {

// One row of a lookup table. The text points to a string literal, so it stays valid for the whole
// run and is never freed.
struct CodeText
{
    uint16_t code;
    const char* text;
};

// Source texts, translated at run time in the context "ErrorController".
const CodeText kInfoCodeTexts[] = {
    { 100, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer Abluft") },
    { 101, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer OT") },
    { 102, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer UT") },
    { 103, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer Seitenteil") },
    { 104, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer Tür links") },
    { 105, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer Tür rechts") },
    { 106, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer GB vorne") },
    { 107, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer GB mitte") },
    { 108, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer GB hinten") },
    { 109, QT_TRANSLATE_NOOP("ErrorController", "Temperaturbegrenzer GB Seite") },
    { 120, QT_TRANSLATE_NOOP("ErrorController", "Dekor") },
    { 121, QT_TRANSLATE_NOOP("ErrorController", "Acryl Dekor/OT") },
    { 122, QT_TRANSLATE_NOOP("ErrorController", "Acryl OT") },
    { 123, QT_TRANSLATE_NOOP("ErrorController", "Acryl OT / Temperaturbegrenzer") },
    { 124, QT_TRANSLATE_NOOP("ErrorController", "Acryl ST") },
    { 125, QT_TRANSLATE_NOOP("ErrorController", "Acryl UT/ST") },
    { 126, QT_TRANSLATE_NOOP("ErrorController", "Acryl UT") },
    { 127, QT_TRANSLATE_NOOP("ErrorController", "Acryl Schulterbräuner") },
    { 129, QT_TRANSLATE_NOOP("ErrorController", "Service-Tür") },
    { 130, QT_TRANSLATE_NOOP("ErrorController", "Acryl 1-6") },
    { 131, QT_TRANSLATE_NOOP("ErrorController", "Acryl 7-12") },
    { 132, QT_TRANSLATE_NOOP("ErrorController", "Acryl 13-18") },
    { 133, QT_TRANSLATE_NOOP("ErrorController", "Acryl 19-24") },
    { 134, QT_TRANSLATE_NOOP("ErrorController", "Acryl 25-30") },
    { 135, QT_TRANSLATE_NOOP("ErrorController", "Acryl + HD 1-3") },
    { 136, QT_TRANSLATE_NOOP("ErrorController", "Acryl + HD 5-7") },
    { 140, QT_TRANSLATE_NOOP("ErrorController", "Filterscheibe GB") },
    { 141, QT_TRANSLATE_NOOP("ErrorController", "Filterscheibe GB vorne") },
    { 142, QT_TRANSLATE_NOOP("ErrorController", "Filterscheibe GB mitte") },
    { 143, QT_TRANSLATE_NOOP("ErrorController", "Filterscheibe GB hinten") },
    { 144, QT_TRANSLATE_NOOP("ErrorController", "Filterscheibe GB ST") },
    { 150, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit vorne 1") },
    { 151, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit mitte 1") },
    { 152, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit hinten 1") },
    { 153, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit seite 1") },
    { 154, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit vorne 2") },
    { 155, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit mitte 2") },
    { 156, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit hinten 2") },
    { 157, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit seite 2") },
    { 158, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit vorne 3") },
    { 159, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit mitte 3") },
    { 160, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit hinten 3") },
    { 161, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit seite 3") },
    { 162, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit vorne 4") },
    { 163, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit mitte 4") },
    { 164, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit hinten 4") },
    { 165, QT_TRANSLATE_NOOP("ErrorController", "HD-Einheit seite 4") },
    { 170, QT_TRANSLATE_NOOP("ErrorController", "HD 1-3") },
    { 171, QT_TRANSLATE_NOOP("ErrorController", "HD 4-6") },
    { 172, QT_TRANSLATE_NOOP("ErrorController", "HD 7-9") },
    { 173, QT_TRANSLATE_NOOP("ErrorController", "HD 10-12") },
    { 174, QT_TRANSLATE_NOOP("ErrorController", "HD 13-15") },
    { 175, QT_TRANSLATE_NOOP("ErrorController", "HD 16-18") },
    { 176, QT_TRANSLATE_NOOP("ErrorController", "HD 19-21") },
    { 177, QT_TRANSLATE_NOOP("ErrorController", "HD 22-24") },
    { 178, QT_TRANSLATE_NOOP("ErrorController", "HD 25-27") },
    { 179, QT_TRANSLATE_NOOP("ErrorController", "HD 28-30") },
    { 180, QT_TRANSLATE_NOOP("ErrorController", "HD 4") },
    { 181, QT_TRANSLATE_NOOP("ErrorController", "HD 8") },
    { 199, QT_TRANSLATE_NOOP("ErrorController", "unplausible Fehlerkette") },
    { 200, QT_TRANSLATE_NOOP("ErrorController", "CRC-Fehler Initialisierung") },
    { 201, QT_TRANSLATE_NOOP("ErrorController", "Systemzeitbasis abweichend") },
    { 202, QT_TRANSLATE_NOOP("ErrorController", "inkompatible Softwareversionen") },
    { 205, QT_TRANSLATE_NOOP("ErrorController", "Update-Fehler") },
    { 210, QT_TRANSLATE_NOOP("ErrorController", "Unterspannung") },
    { 211, QT_TRANSLATE_NOOP("ErrorController", "Lampentemp. > 70°C") },
    { 212, QT_TRANSLATE_NOOP("ErrorController", "Raumtemp. > 45°C") },
    { 213, QT_TRANSLATE_NOOP("ErrorController", "Temp.-Diff. > Vorgabe") },
    { 220, QT_TRANSLATE_NOOP("ErrorController", "GB-Lüfter blockiert") },
    { 301, QT_TRANSLATE_NOOP("ErrorController", "Zusatz-Controller") },
    { 302, QT_TRANSLATE_NOOP("ErrorController", "Gerätepass") },
    { 303, QT_TRANSLATE_NOOP("ErrorController", "Erweiterung(Klima)-Controller") },
    { 304, QT_TRANSLATE_NOOP("ErrorController", "GB-Controller") },
    { 305, QT_TRANSLATE_NOOP("ErrorController", "CS-Controller") },
    { 306, QT_TRANSLATE_NOOP("ErrorController", "Bedienteil/Anzeigeeinheit reagiert nicht") },
    { 307, QT_TRANSLATE_NOOP("ErrorController", "Audio-Controller") },
    { 308, QT_TRANSLATE_NOOP("ErrorController", "Verbindung Sensor <=> unterbrochen") },
    { 309, QT_TRANSLATE_NOOP("ErrorController", "Remote-Controller") },
    { 310, QT_TRANSLATE_NOOP("ErrorController", "Sprachsteuerung") },
    { 400, QT_TRANSLATE_NOOP("ErrorController", "Notabschaltzeit") },
    { 401, QT_TRANSLATE_NOOP("ErrorController", "Shutdown") },
    { 410, QT_TRANSLATE_NOOP("ErrorController", "Schaltfehler Hauptschütz") },
    { 411, QT_TRANSLATE_NOOP("ErrorController", "Relaisüberwachung Zusatzcontroller") },
    { 412, QT_TRANSLATE_NOOP("ErrorController", "CS-Überwachung Zusatzcontroller") },
    { 420, QT_TRANSLATE_NOOP("ErrorController", "Lampenkartenfehler") },
    { 421, QT_TRANSLATE_NOOP("ErrorController", "Konfiguration Stromüberwachung fehlerhaft") },
    { 501, QT_TRANSLATE_NOOP("ErrorController", "VoiceGuide-Verschlüsselung fehlerhaft") },
    { 502, QT_TRANSLATE_NOOP("ErrorController", "Fehlende Sprachdatei im Bedienteil") },
    { 503, QT_TRANSLATE_NOOP("ErrorController", "Fehlende Sprachdatei im Audiocontroller") },
    { 510, QT_TRANSLATE_NOOP("ErrorController", "Fehlende VoiceGuide-Karte") },
    { 511, QT_TRANSLATE_NOOP("ErrorController", "Fehlende Musik-Karte") },
    { 601, QT_TRANSLATE_NOOP("ErrorController", "Aroma-Zähler abgelaufen") },
    { 602, QT_TRANSLATE_NOOP("ErrorController", "Brumix-Zähler abgelaufen") },
    { 701, QT_TRANSLATE_NOOP("ErrorController", "Kondensatbehälter voll") },
    { 702, QT_TRANSLATE_NOOP("ErrorController", "Temperaturfühler Körper") },
    { 1000, QT_TRANSLATE_NOOP("ErrorController", "Komforteinstellung verworfen") },
};

// Fallback of convertInfoCode() for codes that have no row above, such as 128.
const char* const kServiceContactText =
    QT_TRANSLATE_NOOP("ErrorController", "Bitte den Kundendienst kontaktieren.");

// Separate from the info codes because the number ranges mean different things; a state has no
// fallback text.
const CodeText kDeviceStateTexts[] = {
    { 16, QT_TRANSLATE_NOOP("ErrorController", "Shutdown") },
    { 17, QT_TRANSLATE_NOOP("ErrorController", "Booting") },
    { 65, QT_TRANSLATE_NOOP("ErrorController", "Remote-Start") },
    { 66, QT_TRANSLATE_NOOP("ErrorController", "Zeitbräunung") },
    { 68, QT_TRANSLATE_NOOP("ErrorController", "Demo-Modus") },
    { 70, QT_TRANSLATE_NOOP("ErrorController", "Standby") },
    { 73, QT_TRANSLATE_NOOP("ErrorController", "Doroka") },
    { 77, QT_TRANSLATE_NOOP("ErrorController", "Münzerbetrieb") },
    { 78, QT_TRANSLATE_NOOP("ErrorController", "Nachlauf") },
    { 80, QT_TRANSLATE_NOOP("ErrorController", "Voreinstellung") },
    { 81, QT_TRANSLATE_NOOP("ErrorController", "Systemtest") },
    { 82, QT_TRANSLATE_NOOP("ErrorController", "Reinigung") },
    { 83, QT_TRANSLATE_NOOP("ErrorController", "Service") },
    { 86, QT_TRANSLATE_NOOP("ErrorController", "Vorlauf") },
    { 88, QT_TRANSLATE_NOOP("ErrorController", "Service-Start") },
};

// The array is taken by reference so that its length N is known at compile time; a new table row
// needs no count to be adjusted.
template <size_t N>
const char* findText(const CodeText (&table)[N], uint16_t code)
{
    // A linear search, so rows need not be in order; with a duplicate code the first row would
    // win.
    for (const CodeText& entry : table) {
        if (entry.code == code)
            return entry.text;
    }
    return nullptr;
}

// An entry that is no hexadecimal number reads as 0.
uint16_t hexEntryToCode(const QByteArray& entry)
{
    bool ok = false;
    // Base 16: the entry "C8" gives 200, the number under which the table lists its text.
    const uint value = entry.toUInt(&ok, 16);
    // The cast keeps the low 16 bits, which covers entries up to FFFF.
    return ok ? static_cast<uint16_t>(value) : 0;
}

QByteArray paragraphRead(quint16 number)
{
    QByteArray data;
    // The low part of the paragraph number goes before the high part.
    data.append(char(Kx30Vocabulary::paragraphLow(number)));
    data.append(char(Kx30Vocabulary::paragraphHigh(number)));
    return data;
}

// Takes the list by value, so the caller's own list keeps its order.
QByteArrayList sorted(QByteArrayList list)
{
    // Compares bytes, not numbers: "0064" comes before "00C8", but the order is numeric only for
    // entries of equal length and letter case.
    std::sort(list.begin(), list.end());
    return list;
}

} // namespace

// Sets up the timer and the connections first and sends the two history requests last. The timer
// is both a member and a child of this object; members are destroyed before the QObject base, so
// it is gone from the child list before the base deletes its children.
ErrorController::ErrorController(QObject* parent)
    : QObject(parent)
    , m_cycleTimer(this)
{
    m_cycleTimer.setInterval(kCycleIntervalMs);
    // Repeats until stopped, since each timeout advances the display by one step only.
    m_cycleTimer.setSingleShot(false);

    ApplicationController* app = ApplicationController::getInstance();
    // With a direct connection the slot runs in the emitting thread. It starts and stops
    // m_cycleTimer, which Qt allows only in the timer's own thread, so the cache has to emit in
    // the thread this object lives in.
    connect(app, &ApplicationController::errorsListChanged,
            this, &ErrorController::onErrorListChanged, Qt::DirectConnection);
    connect(app, &ApplicationController::errors2ListChanged,
            this, &ErrorController::onErrors2ListChanged, Qt::DirectConnection);
    connect(app, &ApplicationController::error2ShowInfoButtonChanged,
            this, &ErrorController::onError2ShowInfoButtonChanged, Qt::DirectConnection);
    connect(&m_cycleTimer, &QTimer::timeout, this, &ErrorController::handleErrorTimerTO);

    // The position paragraph is requested before the history itself.
    requestErrorHistoryInfo();
    requestErrorHistory();
}

QVariantList ErrorController::currentErrorCodes() const
{
    qCDebug(kx30Telegrams) << "current error codes:" << m_currentErrorCodes.size();
    return m_currentErrorCodes;
}

void ErrorController::requestErrorHistory()
{
    // Only sends the read request; the reply does not come back through this call.
    Kx30TelegramManager::getInstance()->onTelegramToSendToMainControl(
        Kx30Vocabulary::ToMainControl::ParagraphRead,
        paragraphRead(Kx30Vocabulary::Paragraph::ErrorHistory));
}

void ErrorController::requestErrorHistoryInfo()
{
    Kx30TelegramManager::getInstance()->onTelegramToSendToMainControl(
        Kx30Vocabulary::ToMainControl::ParagraphRead,
        paragraphRead(Kx30Vocabulary::Paragraph::ErrorHistoryPosition));
}

QString ErrorController::convertDeviceState(uint16_t deviceState)
{
    // An unknown state gives an empty string, so the caller can tell it from a known one.
    const char* text = findText(kDeviceStateTexts, deviceState);
    if (!text)
        return QString();
    return QCoreApplication::translate("ErrorController", text);
}

QString ErrorController::convertInfoCode(uint16_t errorCode)
{
    const char* text = findText(kInfoCodeTexts, errorCode);
    // Never fails: an unlisted code gives the service contact text. Callers that must know whether
    // a code has its own text ask hasInfoCodeText().
    return QCoreApplication::translate("ErrorController", text ? text : kServiceContactText);
}

bool ErrorController::hasInfoCodeText(uint16_t errorCode)
{
    return findText(kInfoCodeTexts, errorCode) != nullptr;
}

void ErrorController::onError2ShowInfoButtonChanged(bool currentState)
{
    // Repeated reports of the same state end here and cause no needless update of the screen.
    if (currentState == m_showErrorInfoButton)
        return;
    m_showErrorInfoButton = currentState;
    emit showError2InfoButtonChanged();
}

// Takes over the list for the cycling display. An empty list clears the display at once; a changed
// list only prepares the codes, and the text itself changes at the next timeout.
void ErrorController::onErrorListChanged(QByteArrayList errors)
{
    if (errors.isEmpty()) {
        // The main control has cleared its errors: the cycling ends and no error is shown.
        m_errorList.clear();
        m_errorCodes.clear();
        m_cycleTimer.stop();
        // -1 means "before the first code", so a later list starts with its first entry.
        m_cycleIndex = -1;
        // Signals only if a text was showing, so repeated empty reports stay silent.
        if (!m_error.isEmpty()) {
            m_error.clear();
            emit errorChanged();
        }
        return;
    }

    const QByteArrayList incoming = sorted(errors);
    // Returning before start() matters: restarting the timer on each identical report could keep
    // pushing the next timeout away, and the display would stand still.
    if (incoming == sorted(m_errorList))
        return;

    // Stored in sorted form, so the codes below are shown in that order. Duplicate entries are
    // kept and each gets its own turn.
    m_errorList = incoming;
    m_errorCodes.clear();
    for (const QByteArray& entry : incoming)
        m_errorCodes.append(hexEntryToCode(entry));

    // Starts the interval afresh. The index is left where it was; if it lies past the end of a
    // shorter list, handleErrorTimerTO() sets it back to -1.
    m_cycleTimer.start();
}

// Takes over the second list, which is shown whole and therefore needs neither timer nor index.
void ErrorController::onErrors2ListChanged(QByteArrayList errors2)
{
    if (errors2.isEmpty()) {
        m_error2List.clear();
        m_currentErrorCodes.clear();
    } else {
        const QByteArrayList incoming = sorted(errors2);
        // The codes are rebuilt only when the content differs, not when just the order does.
        if (incoming != sorted(m_error2List)) {
            m_error2List = incoming;
            m_currentErrorCodes.clear();
            // Stored as int so that QML receives plain numbers: the entry "0064" becomes 100.
            for (const QByteArray& entry : incoming)
                m_currentErrorCodes.append(QVariant(static_cast<int>(hexEntryToCode(entry))));
        }
    }
    // Emitted on every report, even when the list has stayed the same or was already empty.
    emit currentErrorCodesChanged();
}

// One step of the cycling display. With the codes 100 and 200 the timeouts give "E100", "E200",
// then a pass that only resets the index, then "E100" again; the last code thus stays for two
// intervals.
void ErrorController::handleErrorTimerTO()
{
    // Signed on purpose: with no codes the last index is -1 and nothing is read.
    const int lastIndex = static_cast<int>(m_errorCodes.size()) - 1;
    // This comparison also guards the access below after the list has become shorter.
    if (m_cycleIndex < lastIndex) {
        ++m_cycleIndex;
        // At least three decimal digits, padded with zeros: 7 reads "E007", while 1000 keeps its
        // four digits as "E1000".
        m_error = QStringLiteral("E%1").arg(m_errorCodes.at(m_cycleIndex), 3, 10, QLatin1Char('0'));
        emit errorChanged();
    } else {
        // The shown text is left alone, so there is no blank gap between two rounds.
        m_cycleIndex = -1;
    }
}

void EmergencyController::emergencyOff()
{
    qDebug() << "Emergency off clicked!!!";
}
