#include "touchcontroller.h"

#include "atomicfile.h"

#include "datastorage.h"
#include "kx30platformpath.h"
#include "settingsbase.h"
#include "systemconfigdir.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopedPointer>
#include <QTextStream>

namespace Kx30Ui {

namespace {

const char kGainKey[] = "gain";
const char kOffsetKey[] = "offset";
const char kThresholdKey[] = "threshold";
const char kTouchUpcountKey[] = "touch_upcount";
const char kTouchDowncountKey[] = "touch_downcount";

const char kGainAttribute[] = "/sys/class/input/event0/device/device/gain";
const char kOffsetAttribute[] = "/sys/class/input/event0/device/device/offset";
const char kThresholdAttribute[] = "/sys/class/input/event0/device/device/threshold";
const char kTouchUpcountAttribute[] =
    "/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038/touch_upcount";
const char kTouchDowncountAttribute[] =
    "/sys/devices/soc0/soc/2100000.aips-bus/21a8000.i2c/i2c-2/2-0038/touch_downcount";

constexpr uchar kDefaultGain = 1;
constexpr uchar kDefaultThreshold = 14;
constexpr uchar kDefaultOffset = 0;

// Stored values are 0..255; anything else is taken modulo 256.
uchar storedValue(TouchSettings *settings, const char *key)
{
    return static_cast<uchar>(settings->value(QLatin1String(key), QVariant()).toInt());
}

} // namespace

TouchController *TouchController::getInstance()
{
    static QScopedPointer<TouchController> instance(new TouchController());
    return instance.data();
}

TouchController::TouchController()
    : QObject(nullptr)
{
}

TouchController::~TouchController() = default;

bool TouchController::initialize()
{
    const QString path = touchSettingsfilePath();
    const QFileInfo info(path);
    if (info.exists() && !info.isFile()) {
        // Left alone: a folder's content is not ours to remove, and a pipe or device would
        // block or never end when read.
        qWarning().noquote() << QStringLiteral("touch_settings.ini %1 is %2; the touch chip keeps its values")
                                    .arg(path, info.isDir() ? QStringLiteral("a folder, not a file")
                                                            : QStringLiteral("not a regular file"));
        qWarning("Could not create touch_settings.ini file!");
        return false;
    }
    if (info.exists()) {
        // Not readable: storing a value would write the file anew and lose what it holds.
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning().noquote() << QStringLiteral("Could not read touch_settings.ini %1 (%2); the touch chip keeps its values")
                                        .arg(path, file.errorString());
            return false;
        }
        file.close();
        TouchSettings *settings = DataStorage::getInstance()->getTouchSettings();
        if (settings->contains(QLatin1String(kGainKey)) || settings->contains(QLatin1String(kThresholdKey))
            || settings->contains(QLatin1String(kOffsetKey))) {
            setTouchGain(storedValue(settings, kGainKey));
            setTouchThreshold(storedValue(settings, kThresholdKey));
            setTouchOffset(storedValue(settings, kOffsetKey));
            return true;
        }
        // An empty file (a power cut under earlier software left such files) or one without
        // any of the three values: gain 0 and threshold 0 would make the screen unusable,
        // so it is taken as a first start. The setters keep any other keys of the file.
        qWarning().noquote() << QStringLiteral("touch_settings.ini %1 holds no gain, threshold or offset; "
                                               "the defaults gain %2, threshold %3, offset %4 are applied and stored")
                                    .arg(path)
                                    .arg(kDefaultGain)
                                    .arg(kDefaultThreshold)
                                    .arg(kDefaultOffset);
        setTouchGain(kDefaultGain);
        setTouchThreshold(kDefaultThreshold);
        setTouchOffset(kDefaultOffset);
        return true;
    }

    // Created with the defaults already in it: an empty file left by a power cut before
    // the first settings write would read as gain 0, threshold 0 on the next start.
    const QByteArray defaults = QByteArrayLiteral("[General]\ngain=") + QByteArray::number(kDefaultGain)
        + QByteArrayLiteral("\noffset=") + QByteArray::number(kDefaultOffset)
        + QByteArrayLiteral("\nthreshold=") + QByteArray::number(kDefaultThreshold) + '\n';
    if (!writeFileAtomically(path, defaults)) {
        qWarning("Could not create touch_settings.ini file!");
        return false;
    }
    setTouchGain(kDefaultGain);
    setTouchThreshold(kDefaultThreshold);
    setTouchOffset(kDefaultOffset);
    return true;
}

void TouchController::storeAndApply(const QString &key, const QString &attribute, uchar value)
{
    TouchSettings *settings = DataStorage::getInstance()->getTouchSettings();
    settings->setValue(key, static_cast<int>(value));
    // A value that cannot be stored (full disk) is still applied to the chip for now; the
    // failure is logged with the file's name and the previous file stays intact.
    settings->syncToDisk();

    const QVariant stored = settings->value(key, QVariant());
    if (stored.isValid()) {
        writeSettingValueToFile(Kx30::platformPath(attribute), static_cast<uchar>(stored.toInt()));
    } else {
        qWarning().noquote() << QStringLiteral("Could not write %1 value! %1 value in touch_settings.ini is not valid!")
                                    .arg(key);
    }
}

void TouchController::setTouchGain(const uchar &value)
{
    m_gain = value;
    storeAndApply(QLatin1String(kGainKey), QLatin1String(kGainAttribute), value);
    emit touchGainChanged();
}

void TouchController::setTouchOffset(const uchar &value)
{
    m_offset = value;
    storeAndApply(QLatin1String(kOffsetKey), QLatin1String(kOffsetAttribute), value);
    emit touchOffsetChanged();
}

void TouchController::setTouchThreshold(const uchar &value)
{
    m_threshold = value;
    storeAndApply(QLatin1String(kThresholdKey), QLatin1String(kThresholdAttribute), value);
    emit touchThresholdChanged();
}

void TouchController::setTouchFilterTouchUpcount(const uchar &value)
{
    m_touchUpcount = value;
    storeAndApply(QLatin1String(kTouchUpcountKey), QLatin1String(kTouchUpcountAttribute), value);
    emit touchFilterTouchUpcountChanged();
}

void TouchController::setTouchFilterTouchDowncount(const uchar &value)
{
    m_touchDowncount = value;
    storeAndApply(QLatin1String(kTouchDowncountKey), QLatin1String(kTouchDowncountAttribute), value);
    emit touchFilterTouchDowncountChanged();
}

uchar TouchController::getTouchGain() const
{
    return m_gain;
}

uchar TouchController::getTouchOffset() const
{
    return m_offset;
}

uchar TouchController::getTouchThreshold() const
{
    return m_threshold;
}

uchar TouchController::getTouchFilterTouchUpcount() const
{
    return m_touchUpcount;
}

uchar TouchController::getTouchFilterTouchDowncount() const
{
    return m_touchDowncount;
}

QString TouchController::touchSettingsfilePath()
{
    // The same folder the system-scope settings objects use, so this is the file the
    // data storage's touch settings read and write.
    return systemConfigDirectory() + QDir::separator() + QStringLiteral("kx30") + QDir::separator()
        + QStringLiteral("touch_settings.ini");
}

void TouchController::writeSettingValueToFile(QString path, uchar value)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text)) {
        qWarning().noquote() << QStringLiteral("Could not write to file ' ") + path + QStringLiteral("' !");
        return;
    }
    QTextStream out(&file);
    out << static_cast<int>(value) << '\n';
    out.flush();
    if (!file.flush()) {
        qWarning().noquote() << QStringLiteral("Could not write ") + QString::number(value)
                + QStringLiteral(" to file: '") + path + QStringLiteral(" !");
    }
    file.close();
}

} // namespace Kx30Ui
