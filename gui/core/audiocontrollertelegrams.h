#ifndef AUDIOCONTROLLERTELEGRAMS_H
#define AUDIOCONTROLLERTELEGRAMS_H

#include <QByteArray>
#include <QObject>
#include <QString>

#include "kx30telegram.h"

// Decoder for one telegram from the audio controller (folder list entries).
// Constructed, connected, then decode() is called by the telegram manager.
class AudioControllerTelegrams : public QObject
{
    Q_OBJECT
public:
    explicit AudioControllerTelegrams(const kx30Telegram& telegram);
    ~AudioControllerTelegrams() override = default;

    void decode();

    // Kept for telegram layouts the audio controller may send; nothing in the
    // program routes such telegrams here.
    void handleAudioDirectory(const QByteArray& data);
    void handleVolume(const QByteArray& data);
    void handleState(const QByteArray& data);
    void handlePlayState(const QByteArray& data);

signals:
    void audioControllerErrorTelegram(QString error);
    void audioControllerState(QByteArray data);

private:
    void handleFolderEntry(const QByteArray& data);

    kx30Telegram m_telegram;
};

// Receivers for the Bluetooth controller and the two displays. The telegram
// manager drops telegrams from these senders, so nothing constructs them;
// they follow the same construct, connect, decode() order.
class BluetoothControllerTelegrams : public QObject
{
    Q_OBJECT
public:
    explicit BluetoothControllerTelegrams(const kx30Telegram& telegram);
    void decode();

signals:
    void bluetoothControllerErrorTelegram(QString error);
    void bluetoothControllerState(QByteArray data);

private:
    kx30Telegram m_telegram;
};

class InternalDisplayTelegrams : public QObject
{
    Q_OBJECT
public:
    explicit InternalDisplayTelegrams(const kx30Telegram& telegram);
    void decode();

signals:
    void internalDisplayErrorTelegrams(QString error);
    void internalDisplayState(QByteArray data);

private:
    kx30Telegram m_telegram;
};

class ExternalDisplayTelegrams : public QObject
{
    Q_OBJECT
public:
    explicit ExternalDisplayTelegrams(const kx30Telegram& telegram);
    void decode();

signals:
    void externalDisplayErrorTelegrams(QString error);
    void externalDisplayState(QByteArray data);

private:
    kx30Telegram m_telegram;
};

#endif // AUDIOCONTROLLERTELEGRAMS_H
