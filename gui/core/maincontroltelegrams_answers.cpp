// Paragraph answers, comfort records, error lists, update progress, requests
// and the other commands of the main control.
#include "maincontroltelegrams.h"

#include <QDate>
#include <QDebug>
#include <QTime>

#include "applicationcontroller.h"
#include "datastorage.h"
#include "kx30logging.h"
#include "kx30loglimiter.h"
#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"
#include "psmtelegrams.h"

#include "updatecontroller.h"
#include "deviceassemblycontroller.h"

using namespace Kx30Vocabulary;

namespace {

// QByteArray holds plain char, which may be signed: a byte of 0x80 or more would then turn
// negative and fill the upper bits when shifted and combined. The cast keeps it in 0 to 255. There
// is no length check here, so callers check the size before they index.
inline uchar at(const QByteArray& data, int i)
{
    return static_cast<uchar>(data.at(i));
}

// Bits count from the least significant, so bit 0 of 0x0201 and bit 9 are set. The bit number must
// stay within 0 to 31, as a wider shift of a 32-bit value is undefined.
inline bool bitSet(quint32 value, int bit)
{
    return (value >> bit) & 1u;
}

// Comfort values 0x80 (off) and 0xFF (not reported) mean "off".
inline bool comfortOn(uchar value)
{
    return value != ComfortValue::Off && value != ComfortValue::NotReported;
}

// A comfort record is passed on also when its value is unchanged: a switch or slider the
// customer set before the main control kept or refused it goes back to the record. The
// cache's setter itself emits only on a change.
template <typename T>
void forwardComfort(T value, T (ApplicationController::*get)() const, void (ApplicationController::*set)(T),
                    void (ApplicationController::*changed)(T))
{
    // The comparison has to come before the setter. After it the record would equal the stored
    // value in both cases, and a changed value would be announced twice: once by the setter and
    // once by the direct emit.
    ApplicationController* app = ApplicationController::getInstance();
    if ((app->*get)() == value)
        emit (app->*changed)(value);
    else
        (app->*set)(value);
}

// The cast to int lets the result be compared with the DISPLAY_TYPE constants and used in a
// switch.
int displayType()
{
    return static_cast<int>(Kx30Ui::DataStorage::getInstance()->getZvDisplayType());
}

// Of the eight bytes, four hold the packed date, two the info code and one the device state.
// handleErrorHistory() does not read the eighth but must step over it to reach the next record.
constexpr int kHistoryRecordSize = 8;
constexpr int kHistoryDateTimeSize = 4;

} // namespace

QDateTime MainControlTelegrams::decodeHistoryDateTime(quint32 packed)
{
    // Example: 0x5D62E7AD splits into year 23, month 5, day 17, hour 14, minute 30 and second 45.
    // Six year bits reach from 2000 to 2063.
    const int year = 2000 + int((packed >> 26) & 0x3F);
    const int month = int((packed >> 22) & 0x0F);
    const int day = int((packed >> 17) & 0x1F);
    const int hour = int((packed >> 12) & 0x1F);
    const int minute = int((packed >> 6) & 0x3F);
    const int second = int(packed & 0x3F);

    // The masks let through values no calendar has, such as month 0 or 13 to 15, hour 24 to 31 and
    // minute 60 to 63. QDate and QTime mark these as invalid. A packed value of 0 fails too, as
    // its month and day are 0.
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // QDateTime would turn an invalid time into midnight; keep it invalid.
    if (!date.isValid() || !time.isValid())
        return QDateTime();
    const QDateTime local(date, time, Qt::LocalTime);
    if (local.isValid())
        return local;
    // A wall-clock time the clock skipped when it was put forward (the main control's
    // clock may not have changed yet): kept as recorded, with the offset from before
    // the change, so that it is shown as it was recorded and not as an empty date.
    const QDateTime before(date.addDays(-1), time, Qt::LocalTime);
    // Example: the clock jumps from 02:00 to 03:00 and the record says 02:30. If the day before
    // had an offset of 3600 seconds, the result is 02:30 at that offset. If that earlier time is
    // not valid either, the offset is 0.
    return QDateTime(date, time, Qt::OffsetFromUTC, before.isValid() ? before.offsetFromUtc() : 0);
}

void MainControlTelegrams::handleTime(const QByteArray& data)
{
    // No data at all and one or two bytes give different error texts, so the log tells them apart.
    // Three or more bytes raise no error.
    if (data.isEmpty())
        emit mainControlTelegramError(QStringLiteral("Data is NULL!"));
    else if (data.size() < 3)
        emit mainControlTelegramError(QStringLiteral("Missing data in time telegram!"));
}

void MainControlTelegrams::handleParagraphResponse(const QByteArray& data)
{
    // Without both bytes of the paragraph number the answer means nothing.
    if (data.size() < 2) {
        // An entirely empty answer is dropped without a trace; a single byte is traced before it
        // is dropped.
        if (!data.isEmpty())
            qCDebug(kx30Telegrams).noquote() << QStringLiteral("paragraph answer without its number (%1 byte): ignored")
                                                    .arg(data.size());
        return;
    }

    // While the service menu is logged in, its parameter decoder takes the
    // answer first.
    if (Kx30TelegramManager::getInstance()->isLoggedInPsm()) {
        // The service decoder gets the whole answer, paragraph number included. The switch below
        // still runs afterwards, so being logged in does not stop the normal handling of a
        // paragraph.
        PSMTelegrams psmTelegrams;
        psmTelegrams.decodeParagraph(data);
    }

    ApplicationController* app = ApplicationController::getInstance();
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    // The paragraph number comes low byte first: 0x34 0x12 is paragraph 0x1234. The multi-byte
    // values decoded in the cases below come high byte first, so the two orders must not be mixed
    // up.
    const quint16 number = quint16(at(data, 0) | (at(data, 1) << 8));
    // An answer of just two bytes leaves value empty and m at 0. Every case that reads from it
    // must therefore check the length first.
    const QByteArray value = data.mid(2);
    const int m = value.size();
    // An answer too short for what its paragraph carries is dropped; traced, so that a
    // technician sees why a value did not change.
    const auto tooShort = [number, m, manager](int needed) {
        // True means the answer is to be dropped, so the cases use !tooShort(n) as their
        // condition. n counts value bytes, without the two bytes of the paragraph number.
        if (m >= needed)
            return false;
        // The callback captures its numbers by value and so does not depend on the variables of
        // this call. The count it is given becomes the repeat note at the end of the line.
        manager->decoderLog(Kx30TelegramManager::LogAnswerTooShort).report([number, m, needed](int n) {
            qCDebug(kx30Telegrams).noquote()
                << QStringLiteral("paragraph %1 answer too short (%2 value bytes, %3 needed): ignored")
                       .arg(number).arg(m).arg(needed)
                       + Kx30Link::repeatNote(n);
        });
        return true;
    };

    switch (number) {
    case Paragraph::ErrorHistoryPosition:
        if (!tooShort(2)) {
            // The count is the first value byte and the start position the last. With the value 05
            // 00 02 the count is 5, the start is 2 and the middle byte is skipped.
            app->setErrorHistoryCount(at(value, 0));
            app->setErrorHistoryStart(at(value, m - 1));
        }
        break;
    case Paragraph::EquipmentFlags: {
        // The display type is tested first: a display that is not the internal one leaves here
        // without tracing a short answer.
        if (displayType() != Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL || tooShort(4))
            break;
        // The first byte is the most significant, so bits 0 to 7 lie in the fourth byte. The value
        // 00 00 02 01 gives 0x00000201: bit 9 reports the voice guide and bit 0 the air condition
        // as fitted, the others as not.
        const quint32 w = (quint32(at(value, 0)) << 24) | (quint32(at(value, 1)) << 16)
                        | (quint32(at(value, 2)) << 8) | quint32(at(value, 3));
        // The flags are dropped if there is no assembly controller at this moment; they are not
        // stored here for later.
        if (DeviceAssemblyController* assembly = app->deviceAssemblyController()) {
            assembly->onAirConditionChanged(bitSet(w, 0));
            assembly->onVoiceGuideChanged(bitSet(w, 9));
            assembly->onAromaChanged(bitSet(w, 4));
            assembly->onBrumixChanged(bitSet(w, 5));
            assembly->onKalvorChanged(bitSet(w, 1));
            // Voice control is reported as absent whatever the flags contain; no bit of the word
            // is read for it.
            assembly->onVoiceControlChanged(false);
        }
        break;
    }
    case Paragraph::EnabledAudioSources:
        if (m >= 1) {
            const uchar b = at(value, 0);
            // Either of the two lowest bits enables the studio channel. Example: 0x06 enables the
            // studio channel through bit 1 and internal music through bit 2, and disables the user
            // device.
            app->setStudioChannelEnabled((b & 0x01) || (b & 0x02));
            app->setInternalMusicEnabled(b & 0x04);
            app->setUserDeviceConnectionEnabled(b & 0x08);
        } else {
            // Unlike the other paragraphs, an answer without a value is not dropped here: it
            // switches all three sources off.
            app->setInternalMusicEnabled(false);
            app->setUserDeviceConnectionEnabled(false);
            app->setStudioChannelEnabled(false);
        }
        break;
    case Paragraph::CustomerVariant:
        if (!tooShort(1))
            handleCustomerVariant(data);
        break;
    case Paragraph::MasterCode:
        // A short answer carries no code; the known one stays.
        if (!tooShort(4))
            handleMasterCode(value);
        break;
    case Paragraph::Language:
        // The last byte is taken, so a longer answer may carry leading bytes, which are ignored.
        if (!tooShort(1))
            app->setLanguage(at(data, data.size() - 1));
        break;
    case Paragraph::FunctionalConfigTwo:
        if (!tooShort(2)) {
            // High byte first: 0x01 0x02 gives 0x0102. The whole word is stored in the manager
            // before the three single flags taken from it are announced.
            const quint16 w = quint16((at(value, 0) << 8) | at(value, 1));
            manager->setFunctionalConfigTwo(w);
            manager->onDisableInternalPsmLoginChanged(bitSet(w, FunctionalConfigTwoBit::DisableInternalPsmLogin));
            manager->onHideServiceInfoChanged(bitSet(w, FunctionalConfigTwoBit::HideServiceInfo));
            manager->onEcoSaveActiveChanged(bitSet(w, FunctionalConfigTwoBit::EcoSaveActive));
        }
        break;
    case Paragraph::DeviceType:
        if (!tooShort(1))
            handleDeviceType(data);
        break;
    case Paragraph::GuiDeviceType:
        if (!tooShort(1))
            emit app->guiDeviceTypeChanged(
                static_cast<EnumProviderClass::GuiDeviceTypeFromGeraetePass>(at(value, 0)));
        break;
    case Paragraph::ErrorHistory:
        if (!tooShort(3))
            handleErrorHistory(value);
        break;
    case Paragraph::ChecksumInternal:
        qCDebug(kx30Telegrams) << "crc32 internal display request";
        break;
    case Paragraph::ChecksumExternal:
        qCDebug(kx30Telegrams) << "crc32 external display request";
        // Which paragraph the reply names is decided in sendCrc32Value() from the display's own
        // type, not from the number asked for here.
        sendCrc32Value();
        break;
    default:
        // While logged in, the service menu's decoder has taken (or traced) its paragraphs.
        if (!manager->isLoggedInPsm() || !PSMTelegrams::uses(number))
            manager->decoderLog(Kx30TelegramManager::LogAnswerNotUsed).report([number](int n) {
                qCDebug(kx30Telegrams).noquote()
                    << QStringLiteral("paragraph %1 answer not used: ignored").arg(number) + Kx30Link::repeatNote(n);
            });
        break;
    }
}

void MainControlTelegrams::handleCustomerVariant(const QByteArray& data)
{
    const int n = data.size();
    // The number is in the last two bytes of the whole answer, high byte first. At least two bytes
    // are needed; the caller makes sure of three.
    const int v = (at(data, n - 2) << 8) | at(data, n - 1);
    // This is also the result for a number the switch does not know. Just the listed values
    // replace it, so the cast at the end yields a variant that has a name.
    int variant = EnumProviderClass::CUSTOMER_VARIANT_ORVANE;
    switch (v) {
    case EnumProviderClass::CUSTOMER_VARIANT_NONE:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT NONE";
        variant = v;
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_HESTREL:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT HESTREL";
        variant = v;
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_CALVERA:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT CALVERA";
        variant = v;
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_QUILLO:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT QUILLO";
        variant = v;
        break;
    case EnumProviderClass::CUSTOMER_VARIANT_ORVANE:
        qCDebug(kx30Telegrams) << "CUSTOMER VARIANT ORVANE";
        break;
    default:
        break;
    }
    ApplicationController::getInstance()->setCustomerVariant(
        static_cast<EnumProviderClass::CustomerVariant>(variant));
}

void MainControlTelegrams::handleMasterCode(const QByteArray& value)
{
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    // Bytes after the fourth are not part of the code and are cut off before the comparison, which
    // needs all four bytes to be 0xFF.
    const QByteArray code = value.left(4);
    if (code == QByteArray(4, char(0xFF))) {
        // The main control has no code yet: give it the built-in one.
        manager->decoderLog(Kx30TelegramManager::LogDefaultMasterCode).report([](int n) {
            qInfo().noquote() << QStringLiteral("Mastercode is the default value!") + Kx30Link::repeatNote(n);
        });
        manager->setMasterCode(manager->defaultMasterCode());
        // Without this return the four 0xFF bytes would go on to be converted and set as the code
        // FFFFFFFF.
        return;
    }
    // A digit byte from 0x10 up gives two digits: the code is longer than four. It is
    // kept as reported and never logged.
    manager->onSetMasterCode(convertMastercodeDataToQString(code));
}

QString MainControlTelegrams::convertMastercodeDataToQString(const QByteArray& bytes)
{
    if (bytes.size() < 4)
        return QString();
    QString text;
    // Each byte becomes upper-case hexadecimal without a leading zero: 01 02 0A 0F gives 12AF,
    // while 0x12 in one place gives two characters. The fourth part is the last byte, which is
    // index 3 for the four bytes the caller passes.
    for (int i : { 0, 1, 2, bytes.size() - 1 })
        text += QString::number(at(bytes, i), 16).toUpper();
    return text;
}

void MainControlTelegrams::handleDeviceType(const QByteArray& data)
{
    // The main control numbers Olvek 6 and Pellix 7 the other way round.
    int type = EnumProviderClass::DEVICE_TYPE_TAVOLI;
    // The last byte of the answer decides. Numbers without a case, such as 2 or 4, leave the type
    // at Tavoli, the same as number 1.
    switch (at(data, data.size() - 1)) {
    case 1:
        type = EnumProviderClass::DEVICE_TYPE_TAVOLI;
        break;
    case 3:
        type = EnumProviderClass::DEVICE_TYPE_KESTA;
        break;
    case 5:
        type = EnumProviderClass::DEVICE_TYPE_CALVERA;
        break;
    case 6:
        type = EnumProviderClass::DEVICE_TYPE_PELLIX;
        break;
    case 7:
        type = EnumProviderClass::DEVICE_TYPE_OLVEK;
        break;
    case 8:
        type = EnumProviderClass::DEVICE_TYPE_TREVAN;
        break;
    default:
        break;
    }
    qCDebug(kx30Telegrams).noquote() << QStringLiteral("devicetype: ") + QString::number(type);
    ApplicationController::getInstance()->setDeviceType(static_cast<EnumProviderClass::DeviceType>(type));
}

void MainControlTelegrams::handleErrorHistory(const QByteArray& value)
{
    ApplicationController* app = ApplicationController::getInstance();
    QList<QDateTime> times;
    QList<quint16> infoCodes;
    QList<quint16> deviceStates;

    // The three lists grow together, oldest entry of the telegram first in the order received.
    // Since the step is a full record, a short chunk can only be the last one.
    for (int offset = 0; offset < value.size(); offset += kHistoryRecordSize) {
        const QByteArray chunk = value.mid(offset, kHistoryRecordSize);
        // Without its four date bytes a record is not a record.
        if (chunk.size() < kHistoryDateTimeSize)
            break;
        if (chunk.size() >= 6)
            infoCodes.append(quint16((at(chunk, 4) << 8) | at(chunk, 5)));
        // A last record that ends before its state byte gets state 0.
        deviceStates.append(chunk.size() >= 7 ? at(chunk, 6) : 0);
        // The date is sent high byte first: 5D 62 E7 AD becomes 0x5D62E7AD for
        // decodeHistoryDateTime().
        const quint32 packed = (quint32(at(chunk, 0)) << 24) | (quint32(at(chunk, 1)) << 16)
                             | (quint32(at(chunk, 2)) << 8) | quint32(at(chunk, 3));
        times.append(decodeHistoryDateTime(packed));
        // The lists so far are passed on after each record: 24 bytes give three calls, with one,
        // two and three entries. If not even one record has its date, there is no call and the
        // stored history stays.
        app->setErrorHistory(times, infoCodes, deviceStates);
    }
}

void MainControlTelegrams::handleComfortRecords(const QByteArray& data)
{
    // Records of code, value and flags begin at the fourth byte; the first three bytes are
    // skipped. Nine bytes hold records at offsets 3 and 6. With eight bytes the second one is
    // incomplete and is dropped.
    for (int offset = 3; offset < data.size(); offset += 3) {
        if (data.size() - offset < 3)
            break;
        handleComfortRecord(at(data, offset), at(data, offset + 1), at(data, offset + 2));
    }
}

void MainControlTelegrams::handleComfortRecord(uchar code, uchar value, uchar flags)
{
    using A = ApplicationController;
    using Profile = EnumProviderClass::ProfileValue;
    // The present flag matters for the voice guide, Bluetooth and voice control; the other codes
    // ignore it.
    const bool present = flags & ComfortValue::FlagPresent;
    // The raw byte is cast without a range check and used for both fans and Kalvor. Off and
    // NotReported are not turned into a common off value for these, so receivers can get either.
    const Profile profile = static_cast<Profile>(value);

    switch (code) {
    case Comfort::BodyFan:
        forwardComfort(profile, &A::comfortBodyFanLevel, &A::setComfortBodyFanLevel, &A::comfortBodyFanLevelChanged);
        break;
    case Comfort::FaceFan:
        forwardComfort(profile, &A::comfortFaceFanLevel, &A::setComfortFaceFanLevel, &A::comfortFaceFanLevelChanged);
        break;
    case Comfort::FaceTanner:
        forwardComfort(comfortOn(value), &A::comfortFaceTannerState, &A::setComfortFaceTannerState,
                       &A::comfortFaceTannerStateChanged);
        break;
    case Comfort::Kalvor:
        forwardComfort(profile, &A::comfortKalvorLevel, &A::setComfortKalvorLevel, &A::comfortKalvorLevelChanged);
        break;
    case Comfort::Aroma:
        forwardComfort(comfortOn(value), &A::comfortAromaState, &A::setComfortAromaState, &A::comfortAromaStateChanged);
        break;
    case Comfort::Brumix:
        forwardComfort(static_cast<EnumProviderClass::BrumixIntensity>(value), &A::comfortBrumixIntensityState,
                       &A::setComfortBrumixIntensityState, &A::comfortBrumixIntensityStateChanged);
        break;
    case Comfort::VoiceGuide:
        // On without the present flag says nothing about the voice guide.
        if (!comfortOn(value) || present)
            forwardComfort(comfortOn(value), &A::comfortVoiceGuideState, &A::setComfortVoiceGuideState,
                           &A::comfortVoiceGuideStateChanged);
        break;
    case Comfort::AudioSource:
        forwardComfort(static_cast<EnumProviderClass::AudioSource>(value), &A::comfortAudioSourceState,
                       &A::setComfortAudioSourceState, &A::comfortAudioSourceStateChanged);
        break;
    case Comfort::Bluetooth:
        // Availability is passed on before the state. The state is on just for the exact value On
        // together with the present flag, which is stricter than comfortOn(). Present with 0x80
        // gives available but off; On without the flag gives neither.
        forwardComfort(present, &A::comfortHasBluetooth, &A::setComfortHasBluetooth, &A::comfortHasBluetoothChanged);
        forwardComfort(present && value == ComfortValue::On, &A::comfortBluetoothState, &A::setComfortBluetoothState,
                       &A::comfortBluetoothStateChanged);
        break;
    case Comfort::BeautyLight:
        forwardComfort(comfortOn(value), &A::comfortBeautyLight, &A::setComfortBeautyLight, &A::comfortBeautyLightChanged);
        break;
    case Comfort::VoiceControl:
        // The same rule as for Bluetooth: a missing present flag also forces the state to off, so
        // an absent voice control cannot remain shown as on.
        forwardComfort(present, &A::comfortHasVoiceControl, &A::setComfortHasVoiceControl,
                       &A::comfortHasVoiceControlChanged);
        forwardComfort(present && value == ComfortValue::On, &A::comfortVoiceControlState,
                       &A::setComfortVoiceControlState, &A::comfortVoiceControlStateChanged);
        break;
    default:
        break;
    }
}

void MainControlTelegrams::handleErrorList(const QByteArray& data)
{
    ApplicationController* app = ApplicationController::getInstance();
    // Receiving this list selects the one-byte error format. The mode is changed before the list
    // is set, so whoever reacts to the new list already finds the matching mode.
    if (app->error2Mode()) {
        qCDebug(kx30Telegrams) << "set old error handling";
        app->setError2Mode(false);
    }
    // An empty list is the main control clearing its errors: it is passed on like any other.
    QByteArrayList list;
    for (char byte : data)
        list.append(QByteArray(1, byte).toHex());
    // Each byte is one error, written as two lower-case hexadecimal digits: 05 1A gives the
    // entries 05 and 1a.
    app->setErrorsList(list);
}

void MainControlTelegrams::handleErrors2List(const QByteArray& data)
{
    ApplicationController* app = ApplicationController::getInstance();
    // The counterpart of handleErrorList(): this list switches to two-byte errors, again before
    // the list itself is passed on.
    if (!app->error2Mode())
        app->setError2Mode(true);
    QByteArrayList list;
    // Each pair of bytes is one error, so 01 2C gives the entry 012c. The condition drops an odd
    // byte at the end: five bytes give two entries. Empty data gives an empty list, which is still
    // set.
    for (int i = 0; i + 1 < data.size(); i += 2)
        list.append(data.mid(i, 2).toHex());
    app->setErrors2List(list);
}

void MainControlTelegrams::handleUpdateProgress(const QByteArray& data)
{
    ApplicationController* app = ApplicationController::getInstance();
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();

    // The change to the update state and the end of the session do not depend on the content; a
    // report too short to be decoded has the same effect.
    emit app->goToUpdateState();
    manager->setIsTanningSession(false);

    if (data.size() >= 9) {
        // The software id comes low byte first.
        const quint32 id = quint32(at(data, 0)) | (quint32(at(data, 1)) << 8) | (quint32(at(data, 2)) << 16)
                         | (quint32(at(data, 3)) << 24);
        // The part before the dot is in byte 5 and the part after it in byte 4: with byte 4 at 7
        // and byte 5 at 2 the version is 2.7.
        const QString version = QStringLiteral("%1.%2").arg(at(data, 5)).arg(at(data, 4));
        const uchar status = at(data, 7);
        if (UpdateController* update = app->updateController()) {
            // Id and version are set before the status, so that a reaction to the status finds the
            // values of the same report.
            update->setSoftwareId(id);
            update->setSoftwareVersion(version);
            update->setUpdateStatus(status);
        }
    }

    // Tanning-status reports are ignored for a while after each update report.
    manager->startUpdateFlagWindow();
}

void MainControlTelegrams::handleMediaSelection(const QByteArray& data)
{
    // A medium number has two bytes; anything shorter selects nothing.
    if (data.size() < 2) {
        qCDebug(kx30Telegrams).noquote() << QStringLiteral("media selection too short (%1 bytes, 2 needed): ignored")
                                                .arg(data.size());
        return;
    }
    // Low byte first: 02 01 selects medium 0x0102, which is 258. Further bytes are ignored.
    Kx30TelegramManager::getInstance()->setCurrentMedium(quint16(at(data, 0) | (at(data, 1) << 8)));
}

void MainControlTelegrams::handleNfcResult(const QByteArray& data)
{
    bool ok = false;
    // The bytes hold decimal digits, two to a byte: 12 34 becomes the text 1234 and then the
    // number 1234, not 0x1234. The conversion fails on empty data, on a hexadecimal digit A to F
    // and on a number too large for the type, and the result is then dropped.
    const qulonglong result = QString::fromLatin1(data.toHex()).toULongLong(&ok, 10);
    if (!ok)
        return;
    // Numbers other than these two results emit nothing.
    if (result == NfcResult::CardRead)
        ApplicationController::getInstance()->emitNfcReadSuccesfully(true);
    else if (result == NfcResult::CardRejected)
        ApplicationController::getInstance()->emitNfcReadSuccesfully(false);
}

void MainControlTelegrams::handleReboot(const QByteArray& data)
{
    const int zero = data.indexOf('\0');
    // The text ends at the first zero byte, so padding after it does not matter; without a zero
    // the whole data counts. The comparison is exact: a trailing space or a capital letter
    // prevents the reboot.
    const QByteArray text = zero < 0 ? data : data.left(zero);
    if (text == QByteArrayLiteral("boot"))
        Kx30TelegramManager::getInstance()->rebootBaseboard();
    else
        qCDebug(kx30Telegrams) << "wrong reboot data content!";
}

void MainControlTelegrams::sendCrc32Value()
{
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    QByteArray data;
    // Zero means that no paragraph fits the display type. The data then stays empty.
    quint16 paragraph = 0;
    switch (displayType()) {
    case Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL:
        paragraph = Paragraph::ChecksumInternal;
        break;
    case Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL:
        paragraph = Paragraph::ChecksumExternal;
        break;
    default:
        Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogNoSoftwareId).report([](int n) {
            qWarning().noquote() << QStringLiteral(" Could not set software id!") + Kx30Link::repeatNote(n);
        });
        break;
    }
    if (paragraph != 0) {
        const quint32 checksum = manager->softwareChecksum();
        // The reply has six bytes: the paragraph number low byte first, then the checksum high
        // byte first. A checksum of 0x11223344 is sent as 11 22 33 44. The cast to char keeps the
        // lowest eight bits of each shifted value.
        data.append(char(paragraphLow(paragraph)));
        data.append(char(paragraphHigh(paragraph)));
        data.append(char(checksum >> 24));
        data.append(char(checksum >> 16));
        data.append(char(checksum >> 8));
        data.append(char(checksum));
    }
    // The reply is also sent when the display type is unknown, then with empty data.
    manager->onTelegramToSendToMainControl(ToMainControl::ChecksumReply, data);
}

void MainControlTelegrams::handleDisplayRequest(uchar command)
{
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();

    switch (command) {
    case FromMainControl::RequestUnitStatus: {
        const quint16 status = manager->unitStatus();
        QByteArray data;
        // Low byte first: status 0x0102 is sent as 02 01. This reply is emitted directly as a
        // signal, while the others in this method go through onTelegramToSendToMainControl().
        data.append(char(status & 0xFF));
        data.append(char(status >> 8));
        emit manager->sendMainControlTelegram(ToMainControl::UnitStatus, data);
        break;
    }
    case FromMainControl::RequestTestPattern: {
        QByteArray data;
        // The pattern is the sixteen bytes 0x00 to 0x0F in rising order.
        for (int i = 0; i < 16; ++i)
            data.append(char(i));
        manager->onTelegramToSendToMainControl(ToMainControl::TestPatternReply, data);
        break;
    }
    case FromMainControl::RequestSoftwareVersions:
        manager->onTelegramToSendToMainControl(ToMainControl::SoftwareVersionsReply, manager->versionRecord());
        break;
    case FromMainControl::RequestSoftwareId: {
        // The id stays 0 when the display type is neither of the two below. The request is still
        // answered, with four zero bytes.
        quint32 id = 0;
        switch (displayType()) {
        case Kx30Ui::DataStorage::DISPLAY_TYPE_INTERNAL:
            id = SoftwareId::InternalDisplay;
            break;
        case Kx30Ui::DataStorage::DISPLAY_TYPE_EXTERNAL:
            id = SoftwareId::ExternalDisplay;
            break;
        default:
            Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogNoSoftwareId).report([](int n) {
            qWarning().noquote() << QStringLiteral(" Could not set software id!") + Kx30Link::repeatNote(n);
        });
            break;
        }
        QByteArray data;
        // The id goes out low byte first, the reverse of the checksum in sendCrc32Value() and the
        // same order in which handleUpdateProgress() reads an id.
        data.append(char(id & 0xFF));
        data.append(char((id >> 8) & 0xFF));
        data.append(char((id >> 16) & 0xFF));
        data.append(char((id >> 24) & 0xFF));
        manager->onTelegramToSendToMainControl(ToMainControl::SoftwareIdReply, data);
        break;
    }
    case FromMainControl::RequestReservedBlock:
        // The answer has a fixed length of 32 bytes, all 0xFF, and does not depend on any state.
        manager->onTelegramToSendToMainControl(ToMainControl::ReservedBlockReply, QByteArray(32, char(0xFF)));
        break;
    default: {
        // An unknown command gets no reply, just a trace with its number in hexadecimal.
        Kx30TelegramManager::getInstance()->decoderLog(Kx30TelegramManager::LogNoHandler).report([command](int n) {
            qDebug().noquote() << QStringLiteral("got no handler for command ") + QString::number(command, 16)
                                      + Kx30Link::repeatNote(n);
        });
        break;
    }
    }
}
