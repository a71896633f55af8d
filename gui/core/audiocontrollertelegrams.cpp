/*
 * Turns one received telegram into calls on the application controller, signals or debug log
 * lines. Each class keeps the telegram given at construction, and its decode() branches on the
 * command: one value emits the error signal, the known ones have their payload read or logged, and
 * commands without a case are dropped silently. Signals are emitted from inside decode(), so
 * receivers have to be connected before it runs. Payload text is cut at its first zero byte by a
 * shared helper.
 */
#include "audiocontrollertelegrams.h"

#include <QDebug>

#include "applicationcontroller.h"
#include "kx30logging.h"
#include "kx30loglimiter.h"
#include "kx30vocabulary.h"

using namespace Kx30Vocabulary;

namespace {

const char kUnknownTelegram[] = "Unknown telegram!";

// Text from the line as it is shown in a log line: at most 64 characters, with the length.
QString shortened(const QString& text)
{
    constexpr int shown = 64;
    // Exactly 64 characters pass unchanged; 100 characters become the first 64 followed by "...
    // (100 characters)".
    if (text.size() <= shown)
        return text;
    return text.left(shown) + QStringLiteral("... (%1 characters)").arg(text.size());
}

QByteArray upToFirstZero(const QByteArray& bytes)
{
    // indexOf gives -1 when there is no zero, and then all bytes count as text. "AB", zero, "C"
    // yields "AB"; a leading zero yields an empty result.
    const int zero = bytes.indexOf('\0');
    return zero < 0 ? bytes : bytes.left(zero);
}

} // namespace

AudioControllerTelegrams::AudioControllerTelegrams(const kx30Telegram& telegram)
    : QObject(nullptr)
    , m_telegram(telegram)
{
}

void AudioControllerTelegrams::decode()
{
    switch (m_telegram.command()) {
    case FromAudioController::None:
        emit audioControllerErrorTelegram(QString::fromLatin1(kUnknownTelegram));
        break;
    case FromAudioController::MusicFolder:
        handleFolderEntry(m_telegram.getTdata());
        break;
    default:
        break;
    }
}

void AudioControllerTelegrams::handleFolderEntry(const QByteArray& data)
{
    // [0] index, [1..2] unused, [3..n-2] name up to the first zero; the last
    // byte never belongs to the name.
    const int index = data.isEmpty() ? 0 : static_cast<uchar>(data.at(0));
    // Stays empty for payloads of three bytes or fewer, yet the entry is still added below under
    // its index. With 8 bytes, mid(3, 4) takes bytes 3 to 6 and leaves out byte 7.
    QString name;
    if (data.size() > 3)
        name = QString::fromLatin1(upToFirstZero(data.mid(3, data.size() - 4))).trimmed();

    // A folder name from the line: at most 64 characters of it in the log.
    qCDebug(kx30Telegrams).noquote() << QStringLiteral("DIR NAME: ") + shortened(name) + QStringLiteral(" INDEX: ")
                                            + QString::number(index);
    ApplicationController::getInstance()->addAudioFolder(name, index);
}

void AudioControllerTelegrams::handleAudioDirectory(const QByteArray& data)
{
    QByteArray bytes = data;
    while (!bytes.isEmpty() && (bytes.endsWith('\0') || bytes.endsWith(' ')))
        bytes.chop(1);
    ApplicationController::getInstance()->setAudioDir(QString::fromLatin1(upToFirstZero(bytes)).trimmed());
}

// The cast to uchar keeps bytes from 0x80 up positive: the payload 01 C8 sets 200. An empty
// payload leaves the volume as it is.
void AudioControllerTelegrams::handleVolume(const QByteArray& data)
{
    // The low 8 bits of the bytes read as one number are the last byte.
    if (!data.isEmpty())
        ApplicationController::getInstance()->setAudioVolume(static_cast<uchar>(data.at(data.size() - 1)));
}

void AudioControllerTelegrams::handleState(const QByteArray& data)
{
    emit audioControllerState(data);
}

void AudioControllerTelegrams::handlePlayState(const QByteArray& data)
{
    // Byte 2 is the last one read, so a shorter payload changes nothing.
    if (data.size() < 3)
        return;
    const uchar source = static_cast<uchar>(data.at(0));
    if (source == UnitStateValue::AudioSourceSdCard || source == UnitStateValue::AudioSourceStudioChannel
        || source == UnitStateValue::AudioSourceOff) {
        // Only bit 0 counts: 0x03 passes true, 0x02 passes false. For other sources the paused
        // flag keeps its value.
        ApplicationController::getInstance()->setPaused(static_cast<uchar>(data.at(2)) & 0x01);
    }
}

BluetoothControllerTelegrams::BluetoothControllerTelegrams(const kx30Telegram& telegram)
    : QObject(nullptr)
    , m_telegram(telegram)
{
}

void BluetoothControllerTelegrams::decode()
{
    const QByteArray data = m_telegram.getTdata();
    switch (m_telegram.command()) {
    case 0x00:
        emit bluetoothControllerErrorTelegram(QString::fromLatin1(kUnknownTelegram));
        break;
    case 0x32: {
        if (data.size() <= 3)
            break;
        // The artist stands before the first separator and the title after it; without a separator
        // there is no title part to read, and further parts are ignored.
        const QList<QByteArray> parts = data.split(UnitStateValue::TrackTitleSeparator);
        if (parts.size() < 2)
            break;
        const QString artist = QString::fromUtf8(upToFirstZero(parts.at(0)));
        QByteArray titlePart = parts.at(1);
        // The last two bytes go before the cut at the end separator. "Song", end separator and two
        // more bytes gives "Song"; a part of two bytes or fewer gives an empty title. split()
        // returns at least one element, so first() is valid even then.
        titlePart.chop(2);
        const QString title = QString::fromUtf8(titlePart.split(UnitStateValue::TrackEndSeparator).first());
        ApplicationController* app = ApplicationController::getInstance();
        // Title and artist are stored only while Bluetooth is the active source, so a late
        // telegram does not overwrite what another source shows.
        if (app->audioSource() == EnumProviderClass::BLUETOOTH) {
            app->setAudioSong(title);
            app->setAudioArtist(artist);
        }
        break;
    }
    default:
        break;
    }
}

InternalDisplayTelegrams::InternalDisplayTelegrams(const kx30Telegram& telegram)
    : QObject(nullptr)
    , m_telegram(telegram)
{
}

void InternalDisplayTelegrams::decode()
{
    switch (m_telegram.command()) {
    case 0x00:
        emit internalDisplayErrorTelegrams(QString::fromLatin1(kUnknownTelegram));
        break;
    case ToDisplay::Message:
        qCDebug(kx30Telegrams).noquote() << QStringLiteral("arrived data: ") + Kx30Link::limitedHex(m_telegram.getTdata());
        break;
    default:
        break;
    }
}

ExternalDisplayTelegrams::ExternalDisplayTelegrams(const kx30Telegram& telegram)
    : QObject(nullptr)
    , m_telegram(telegram)
{
}

void ExternalDisplayTelegrams::decode()
{
    const QByteArray data = m_telegram.getTdata();
    switch (m_telegram.command()) {
    case 0x00:
        emit externalDisplayErrorTelegrams(QString::fromLatin1(kUnknownTelegram));
        break;
    // Without noquote(), QDebug escapes control characters such as line breaks, which keeps one
    // payload on one log line.
    case ToDisplay::Message:
        // Logged as quoted data, never interpreted.
        qCDebug(kx30Telegrams) << "arrived data " << Kx30Link::limitedHex(data).toLatin1() << " | as string: "
                               << shortened(QString::fromUtf8(upToFirstZero(data)));
        break;
    default:
        break;
    }
}
