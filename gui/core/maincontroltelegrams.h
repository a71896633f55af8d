#ifndef MAINCONTROLTELEGRAMS_H
#define MAINCONTROLTELEGRAMS_H

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>

#include "kx30telegram.h"

// Decoder for one telegram from the main control. The telegram manager
// constructs it, connects mainControlTelegramError and then calls decode(),
// so every error the decoder reports reaches the log. Keeps no state between
// telegrams.
class MainControlTelegrams : public QObject
{
    Q_OBJECT
public:
    explicit MainControlTelegrams(const kx30Telegram& telegram);
    ~MainControlTelegrams() override = default;

    void decode();

    // Packed date and time of an error-history record (year bits 31-26 from
    // 2000, month, day, hour, minute, second), read as local time. Invalid
    // combinations give an invalid date-time.
    static QDateTime decodeHistoryDateTime(quint32 packed);

signals:
    void mainControlTelegramError(QString error);

private:
    // status and unit states
    void handleTanningStatus(const QByteArray& data);
    void handleUnitState(const QByteArray& data);
    void handleFanState(const QByteArray& data);
    void handleLampState(const QByteArray& data);
    void handleSwitchState(const QByteArray& data);
    void handleAudioSource(const QByteArray& data);

    // answers, lists, update and requests
    void handleTime(const QByteArray& data);
    void handleParagraphResponse(const QByteArray& data);
    void handleCustomerVariant(const QByteArray& data);
    void handleMasterCode(const QByteArray& value);
    void handleDeviceType(const QByteArray& data);
    void handleErrorHistory(const QByteArray& value);
    void handleComfortRecords(const QByteArray& data);
    void handleComfortRecord(uchar code, uchar value, uchar flags);
    void handleErrorList(const QByteArray& data);
    void handleErrors2List(const QByteArray& data);
    void handleUpdateProgress(const QByteArray& data);
    void handleMediaSelection(const QByteArray& data);
    void handleNfcResult(const QByteArray& data);
    void handleReboot(const QByteArray& data);
    void handleDisplayRequest(uchar command);
    void sendCrc32Value();

    static QString convertMastercodeDataToQString(const QByteArray& bytes);

    kx30Telegram m_telegram;
};

#endif // MAINCONTROLTELEGRAMS_H
