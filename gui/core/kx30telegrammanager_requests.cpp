// Service-menu login, reboot, selected medium, cool-down text, version record and the
// default service-menu code of the telegram manager.
#include "kx30telegrammanager.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>

#include "applicationcontroller.h"
#include "atomicfile.h"
#include "customerconversions.h"
#include "enumproviderclass.h"
#include "kx30logging.h"
#include "mediafilescontroller.h"
#include "settingsbase.h"
#include "systemconfigdir.h"

namespace {

const char DefaultMasterCodeKey[] = "servicemenu/defaultCode";

// Low 8 bits of a decimal digit string (empty gives 0); long strings cannot overflow.
uchar lowByteOfDecimal(const QString &digits)
{
    uint value = 0;
    for (const QChar ch : digits)
        value = (value * 10 + uint(ch.digitValue())) & 0xFFu;
    return uchar(value);
}

} // namespace

// ---------------------------------------------------------------- service-menu login

bool Kx30TelegramManager::isLoggedInPsm()
{
    return m_loggedIn;
}

bool Kx30TelegramManager::isPsmLoginView()
{
    return m_loginView;
}

void Kx30TelegramManager::setIsPsmLoginView(bool isInLoginView)
{
    ApplicationController *app = ApplicationController::getInstance();
    if (isInLoginView) {
        emit app->goToLoginViewState();
    } else if (app->lastTanningStatus() == EnumProviderClass::ERROR_STATUS) {
        if (app->error2Mode())
            emit app->goToError2State();
        else
            emit app->goToErrorState();
    } else {
        emit app->goToStandbyModeState();
    }
    m_loginView = isInLoginView;
}

void Kx30TelegramManager::onPsmModeActiveChanged(bool active)
{
    m_loggedIn = active;
    ApplicationController *app = ApplicationController::getInstance();
    if (active) {
        app->createPsmDataController();
        enterAndRefreshPsmMode();
    } else {
        app->deletePsmDataController();
    }
}

QString Kx30TelegramManager::defaultMasterCodeSettingsPath()
{
    return Kx30Ui::systemConfigDirectory() + QStringLiteral("/kx30/servicemenu.conf");
}

QString Kx30TelegramManager::defaultMasterCode()
{
    const QString builtInDefault = QStringLiteral("9163");
    const QString path = defaultMasterCodeSettingsPath();
    QFileInfo info(path);
    if (!info.exists()) {
        // Created for its owner only, so the studio can change the code in one
        // protected place; written whole or not at all, and owner-only before the code
        // is in it. On a read-only or full system the built-in default applies.
        QDir().mkpath(info.absolutePath());
        Kx30Ui::writeFileAtomically(path, "[servicemenu]\ndefaultCode=" + builtInDefault.toLatin1() + "\n",
                                    QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        info.refresh();
    }
    if (info.exists()) {
        const QFileDevice::Permissions others = QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                                | QFileDevice::ExeGroup | QFileDevice::ReadOther
                                                | QFileDevice::WriteOther | QFileDevice::ExeOther;
        if (info.permissions() & others) {
            qWarning() << "Service-menu settings file was readable by others; restricting it to its owner:"
                       << path;
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (!info.isReadable()) {
            qWarning() << "Service-menu settings file cannot be read; no default code:" << path;
            return QString();
        }
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError) {
        qWarning() << "Service-menu settings file is not valid; no default code:" << path;
        return QString();
    }
    const QString value = settings.value(QLatin1String(DefaultMasterCodeKey), builtInDefault).toString();
    // The keypad types 0-9 and A-F: a code it cannot type (or none) would lock everyone out.
    static const QRegularExpression fourHexDigits(QStringLiteral("^[0-9A-Fa-f]{4}$"));
    if (!fourHexDigits.match(value).hasMatch()) {
        // Names the setting only: the code itself is never logged.
        qWarning() << "Service-menu setting" << DefaultMasterCodeKey
                   << "is not four hexadecimal digits; the built-in default applies";
        return builtInDefault;
    }
    return value.toUpper();
}

// ---------------------------------------------------------------- reboot

void Kx30TelegramManager::rebootBaseboard()
{
    QProcess process;
    process.start(QStringLiteral("reboot"), QStringList{QString()});
    if (!process.waitForStarted(m_rebootTimeout)) {
        qWarning() << "reboot could not be started:" << process.errorString();
        return;
    }
    if (!process.waitForFinished(m_rebootTimeout)) {
        qWarning() << "reboot did not finish within" << m_rebootTimeout << "ms; it is stopped";
        process.kill();
        process.waitForFinished(1000);
        return;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        qWarning() << "reboot failed with exit code" << process.exitCode();
}

// ---------------------------------------------------------------- selected medium

void Kx30TelegramManager::setCurrentMedium(uint16_t medium)
{
    m_currentMedium = medium;
    // A flood of selections must not build a screen and a player for each one: beyond
    // the burst the newest waits for the next slot and replaces any waiting before it.
    if (m_mediumPending)
        return;
    if (m_mediumCredit > 0) {
        --m_mediumCredit;
        startMediumSlots();
        applyCurrentMedium();
        return;
    }
    m_mediumPending = true;
    startMediumSlots();
    // The medium on show is replaced: it ends now, not when the newest gets its slot.
    if (m_mediumShowing) {
        m_mediumShowing = false;
        qCDebug(kx30Telegrams) << "stop video, a newer medium is waiting";
        emit stopPlayVideo();
    }
}

void Kx30TelegramManager::setMediumSelectionLimit(int burst, int intervalMs)
{
    m_mediumBurst = qMax(1, burst);
    m_mediumInterval = qMax(1, intervalMs);
    m_mediumCredit = m_mediumBurst;
    m_mediumPending = false;
    m_mediumShowing = false;
    if (m_mediumSlotTimer)
        m_mediumSlotTimer->stop();
}

void Kx30TelegramManager::startMediumSlots()
{
    if (!m_mediumSlotTimer) {
        m_mediumSlotTimer = new QTimer(this);
        connect(m_mediumSlotTimer, &QTimer::timeout, this, &Kx30TelegramManager::onMediumSelectionSlot);
    }
    if (!m_mediumSlotTimer->isActive())
        m_mediumSlotTimer->start(m_mediumInterval);
}

// One slot per interval while the credit is below the burst: it goes to a waiting
// selection, else back to the credit.
void Kx30TelegramManager::onMediumSelectionSlot()
{
    if (m_mediumPending) {
        m_mediumPending = false;
        applyCurrentMedium();
        return;
    }
    if (++m_mediumCredit >= m_mediumBurst) {
        m_mediumCredit = m_mediumBurst;
        m_mediumSlotTimer->stop();
    }
}

void Kx30TelegramManager::applyCurrentMedium()
{
    const uint16_t medium = m_currentMedium;
    if (medium != 0) {
        // The media library resolves the number to its file before the display plays it.
        MediaFilesController *media = MediaFilesController::getInstance();
        media->setSelectedMediaFile(medium);
        m_mediumShowing = media->selectedMediaExists();
        qCDebug(kx30Telegrams) << "start video with medium number: " << medium;
        emit startSelectedMedium();
    } else {
        m_mediumShowing = false;
        qCDebug(kx30Telegrams) << "stop video with medium number: " << 0;
        emit stopPlayVideo();
    }
}

// ---------------------------------------------------------------- cool-down text

QString Kx30TelegramManager::cooldownText(uint16_t seconds)
{
    // The same text as the session countdown: minutes do not wrap at 60, so a cool-down
    // of an hour or more never reads as if it were almost over.
    return CustomerConversions::minutesSecondsText(seconds);
}

void Kx30TelegramManager::onCooldownChanged(uint16_t cooldownTime)
{
    m_cooldownTime = cooldownText(cooldownTime);
    emit cooldownTimeChanged();
}

// ---------------------------------------------------------------- version record

QByteArray Kx30TelegramManager::buildVersionRecord(Kx30Ui::SettingsBase *settings)
{
    static const char *const keys[] = {"versions/uboot", "versions/uboot_environment",
                                       "versions/linux", "versions/device-tree"};
    static const QRegularExpression versionPattern(
        QRegularExpression::anchoredPattern(QStringLiteral("\\d*\\.\\d*")));
    const QByteArray frame = QByteArray::fromRawData("\x32\x04\x00\x00", 4);

    QByteArray record;
    record.append(frame);
    for (const char *key : keys) {
        uchar major = 0;
        uchar minor = 0;
        const QString text = settings ? settings->value(QLatin1String(key)).toString() : QString();
        if (versionPattern.match(text).hasMatch()) {
            const QStringList parts = text.split(QLatin1Char('.'));
            major = lowByteOfDecimal(parts.value(0));
            minor = lowByteOfDecimal(parts.value(1));
        }
        record.append(char(minor));
        record.append(char(major));
        record.append('\0');
        record.append('\0');
    }
    record.append(frame);
    qDebug() << "Software version:" << record.toHex(' ');
    return record;
}
