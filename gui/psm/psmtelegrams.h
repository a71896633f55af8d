#ifndef PSMTELEGRAMS_H
#define PSMTELEGRAMS_H

#include <QByteArray>
#include <QDate>
#include <QObject>
#include <QString>
#include <QTime>

#include <cstdint>

class PsmDataController;

namespace PsmParameterTable {
struct Row;
}

// Decoder of the main control's parameter answers (command 0x09) for the service
// menu: turns the value of a paragraph of the parameter table into the data
// controller's signals, updates its raw copies and makes the row's further calls.
// Made for one answer; keeps no state.
class PSMTelegrams : public QObject
{
public:
    // Without a target the data controller of the application controller is used;
    // with none there, every answer is dropped.
    explicit PSMTelegrams(PsmDataController* target = nullptr);
    ~PSMTelegrams() override = default;

    // data: the answer's data, paragraph number (low byte first) included.
    void decodeParagraph(const QByteArray& data);
    // The signals of a flag paragraph's bits in mask, raised with those bits of value
    // (an entry that gave way shows the last answer again); other bits raise nothing.
    void raiseFlags(uint16_t number, uint32_t value, uint32_t mask);
    // Whether the service menu decodes answers of the paragraph.
    static bool uses(uint16_t number);

    // The NFC card group written back when the main control reports none (FF FF FF FF):
    // a setting beside the service-menu code's, "0000" unless set.
    static QString defaultNfcCardGroup();

private:
    void decodeRow(const PsmParameterTable::Row& row, const QByteArray& value);
    static uint32_t decodeHours(const QByteArray& value);
    static QDate decodeSystemDate(const QByteArray& value);
    void decodeSystemTime(const QByteArray& value);
    static QTime decodeMinutesOfDay(const QByteArray& value);
    void decodePermittedAudioSources(const QByteArray& value);
    void decodeDefaultSessionProgram(const QByteArray& value);
    static QString convertDataTo4DigitVal(const QByteArray& value);
    static QString latin1FromNulTerminated(const QByteArray& value);
    static uint32_t readBigEndian32(const QByteArray& value, int offset = 0);

    PsmDataController* m_target = nullptr;
};

#endif // PSMTELEGRAMS_H
