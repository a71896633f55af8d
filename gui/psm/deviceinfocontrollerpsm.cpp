/*
 * Supplies the device information page with counters, configuration data, the list of bus nodes
 * and the free space of the SD card. initView() requests the paragraphs, and the answers come back
 * through the slots, which store the values and notify the page. A non-empty online list rebuilds
 * the row model, whose addresses the page can turn into names with getDeviceName(). Commands such
 * as resets and factory operation go out without touching the stored values, which change only
 * when a slot is called.
 */
#include "deviceinfocontrollerpsm.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>
#include <QVariantMap>

#include "enumproviderclass.h"
#include "demomounts.h"
#include "kx30logging.h"
#include "kx30platformpath.h"
#include "kx30telegrammanager.h"
#include "kx30vocabulary.h"
#include "psmdatacontroller.h"
#include "psmparameterio.h"
#include "psmparametertable.h"
#include "translationcontroller.h"

namespace {

constexpr uint16_t kFactoryOperationFlags = 472;
// Not taken from the online list: onOnlineListChanged() gives this address to the row it appends
// for the display language. It has to match the first entry of kNodeNames, or getDeviceName()
// would not call that row "LANGUAGE VERSION".
constexpr uint8_t kLanguageRowAddress = 2;

struct NodeName
{
    uint8_t address;
    // Holds the untranslated source text. QT_TRANSLATE_NOOP only marks it for extraction;
    // getDeviceName() translates it on each call, so the name follows the language in use. The
    // context in the macro must stay equal to the class name, because tr() searches there.
    const char* name;
};

// The names of the bus nodes, by address.
const NodeName kNodeNames[] = {
    {2, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "LANGUAGE VERSION")},
    {9, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "MAIN CONTROL")},
    {33, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {35, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {37, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {39, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {41, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {43, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {45, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {47, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NODE")},
    {129, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "LED CONTROL 3")},
    {131, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "LED CONTROL 4")},
    {147, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "PROGRAM SELECT")},
    {149, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "CONTROL CENTER")},
    {151, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "KEY SOUND")},
    {153, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "BLUETOOTH")},
    {155, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "NFC CONTROL")},
    {157, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "VOICE CONTROL")},
    {161, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "CONFIGURATION CONTROL")},
    {193, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "SKIN SENSOR")},
    {195, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "DOROKA")},
    {197, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "FT FAN CONTROL")},
    {199, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "EXTENSION CONTROLLER")},
    {201, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "DISPLAY")},
    {203, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "CURRENT MONITORING")},
    {243, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "AUDIO CONTROL")},
    {249, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "WATCHDOG")},
    {251, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "LED CONTROL 1")},
    {253, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "REMOTE SERVICE")},
    {255, QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "LED CONTROL 2")},
};
const char* const kUnknownName = QT_TRANSLATE_NOOP("DeviceInfoControllerPsm", "UNKNOWN");

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {312, 311, 275, 276, 277, 159, 160, 96, 423};

} // namespace

// ---------------------------------------------------------------- rows and model

DeviceInfoPsm::DeviceInfoPsm()
{
    // The static makes the registration run once, with the first row constructed. The
    // three-argument constructor delegates here, so it is covered as well.
    static const int registered = qRegisterMetaType<DeviceInfoPsm>("DeviceInfoPsm");
    Q_UNUSED(registered)
}

DeviceInfoPsm::DeviceInfoPsm(uint8_t address, const QString& id, const QString& version)
    : DeviceInfoPsm()
{
    communicationAddress = address;
    softwareID = id;
    softwareVersion = version;
}

DeviceInfoModelPsm::DeviceInfoModelPsm(QObject* parent)
    : QStringListModel(parent)
{
}

// The list is flat, so a valid parent has no children. The rows live in m_rows and not in the
// string list of the base class, which is why both rowCount() and data() are overridden.
int DeviceInfoModelPsm::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant DeviceInfoModelPsm::data(const QModelIndex& index, int role) const
{
    // An invalid index has row -1 and is caught here too, before at() would assert on it.
    if (index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const DeviceInfoPsm& row = m_rows.at(index.row());
    switch (role) {
    case CommunicationAddressRole:
        return int(row.communicationAddress);
    case SoftwareIdRole:
        return row.softwareID;
    case SoftwareVersionRole:
        return row.softwareVersion;
    // Qt::DisplayRole also ends here, so a view has to use the three named roles.
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> DeviceInfoModelPsm::roleNames() const
{
    return {{CommunicationAddressRole, "communicationAddress"},
            {SoftwareIdRole, "softwareID"},
            {SoftwareVersionRole, "softwareVersion"}};
}

void DeviceInfoModelPsm::clearAll()
{
    // The list may change only between the begin and end calls; views drop their old indexes on
    // the reset.
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void DeviceInfoModelPsm::appendRow(const DeviceInfoPsm& row)
{
    // First and last are the same because one row is added at the end: with 3 rows present, the
    // new row is 3 to 3. The call must come before the append, while size() still gives the new
    // row's index.
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(row);
    endInsertRows();
}

// ---------------------------------------------------------------- controller

DeviceInfoControllerPsm::DeviceInfoControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
    , m_deviceInfoModel(new DeviceInfoModelPsm())
{
    // Shown until a version is reported. It is set here because the text needs tr().
    m_deviceConfigurationVersion = tr("UNKNOWN");
}

DeviceInfoControllerPsm::~DeviceInfoControllerPsm()
{
    // The model was created without a parent, so no QObject parent deletes it.
    delete m_deviceInfoModel;
}

void DeviceInfoControllerPsm::initView()
{
    // Sends one request per number and does not wait; the page shows its initial or last values
    // until the answers arrive.
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

uint16_t DeviceInfoControllerPsm::usageCounterSensitive() const
{
    return m_usageCounterSensitive;
}

uint16_t DeviceInfoControllerPsm::usageCounterMedium() const
{
    return m_usageCounterMedium;
}

uint16_t DeviceInfoControllerPsm::usageCounterIntensive() const
{
    return m_usageCounterIntensive;
}

uint32_t DeviceInfoControllerPsm::deviceConfigurationId() const
{
    return m_deviceConfigurationId;
}

QString DeviceInfoControllerPsm::deviceConfigurationVersion() const
{
    return m_deviceConfigurationVersion;
}

uint16_t DeviceInfoControllerPsm::updateCode() const
{
    return m_updateCode;
}

bool DeviceInfoControllerPsm::factoryOperationActive() const
{
    qCDebug(kx30Telegrams) << "Activate: " << m_factoryOperationActive;
    return m_factoryOperationActive;
}

bool DeviceInfoControllerPsm::factoryOperationEnabled() const
{
    qCDebug(kx30Telegrams) << "Enabled: " << m_factoryOperationEnabled;
    return m_factoryOperationEnabled;
}

void DeviceInfoControllerPsm::setMasterCode(QString masterCode)
{
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    if (masterCode == manager->masterCode())
        return;
    manager->setMasterCode(masterCode);
}

void DeviceInfoControllerPsm::setNfcCardGroup(QString nfcCardGroup)
{
    Kx30TelegramManager* manager = Kx30TelegramManager::getInstance();
    if (nfcCardGroup == manager->nfcCardGroup())
        return;
    manager->setNfcCardGroup(nfcCardGroup);
}

void DeviceInfoControllerPsm::resetUsageCounter(uint16_t counterToReset)
{
    // The number comes from the page and is passed on as the parameter to reset, so the switch
    // lets just the three counters through. Without it, a wrong number would reach resetValue()
    // and could reset some other parameter.
    switch (counterToReset) {
    case EnumProviderClass::SENSITIVE_COUNTER:
    case EnumProviderClass::MEDIUM_COUNTER:
    case EnumProviderClass::INTENSIVE_COUNTER:
        PsmParameterTable::resetValue(counterToReset);
        break;
    default:
        qWarning() << "No usage counter has the number" << counterToReset << "; nothing reset";
        break;
    }
}

void DeviceInfoControllerPsm::resetPsm()
{
    // The payload is a single byte, the service mode code. Nothing is cleared locally: the page
    // keeps its old values until new reports come in.
    emit Kx30TelegramManager::getInstance()->sendMainControlTelegram(
        Kx30Vocabulary::ToMainControl::ServiceMode, QByteArray(1, char(Kx30Vocabulary::ServiceMode::ResetAllSettings)));
}

void DeviceInfoControllerPsm::activateFactoryOperationPsm()
{
    // The other bits of 472 stay as the main control last reported (or as last written).
    auto* data = qobject_cast<PsmDataController*>(parent());
    // Requires the data controller as parent. The cast gives null for a missing parent or one of
    // another type, and then no telegram is sent.
    if (!data) {
        qWarning() << "Factory operation not activated: no service-menu data";
        return;
    }
    qDebug() << "Send telegram to activate factory operation.";
    // Sets bit 0. m_factoryOperationActive is left alone and follows through
    // onFactoryOperationActiveChanged().
    data->writeFactoryOperationFlagBit(0, true);
}

QString DeviceInfoControllerPsm::getDeviceName(uint8_t communicationAddress) const
{
    // A linear search by exact address: 33 gives "NODE", while 34 is not in the table and gives
    // "UNKNOWN".
    for (const NodeName& node : kNodeNames) {
        if (node.address == communicationAddress)
            return tr(node.name);
    }
    return tr(kUnknownName);
}

QVariantList DeviceInfoControllerPsm::contentSpace() const
{
    // A folder that merely exists is not a card: it lies on the root file system, whose
    // size says nothing about the card. Only an explicit desktop run lets it stand in.
    return contentSpaceOf(Kx30::platformPath(QStringLiteral("/media/sd_card")), !Kx30::demoMountFolder().isEmpty());
}

QVariantList DeviceInfoControllerPsm::contentSpaceOf(const QString& sdRoot, bool acceptStandIn)
{
    qint64 freeMb = 0;
    qint64 totalMb = 0;
    // Resolves symbolic links, so the result can be compared with a mount point below. It is empty
    // if the path does not exist, and then both sizes stay 0.
    const QString root = QFileInfo(sdRoot).canonicalFilePath();
    if (!root.isEmpty()) {
        const QStorageInfo storage(root);
        // For a plain folder, rootPath() names the file system that contains it, such as "/", and
        // differs from the folder itself. The explicit test for "/" excludes a path that links to
        // the root file system, which would otherwise match its own root.
        const bool mounted = storage.isValid() && storage.isReady() && root != QLatin1String("/")
            && QDir::cleanPath(storage.rootPath()) == root;
        if (storage.isValid() && storage.isReady() && (mounted || acceptStandIn)) {
            // Integer division cuts off the remainder: 1999999 bytes count as 1 MB.
            // bytesAvailable() is the space the current user may use, which can be less than all
            // free space.
            freeMb = storage.bytesAvailable() / 1000000;
            totalMb = storage.bytesTotal() / 1000000;
        }
    }
    // The result is a list holding one map, and both keys are present even without a card, so the
    // page can read them without a check.
    QVariantMap space;
    space.insert(QStringLiteral("first"), freeMb);
    space.insert(QStringLiteral("second"), totalMb);
    return {space};
}

void DeviceInfoControllerPsm::onUsageCounterSensitiveChanged(const ushort& value)
{
    // The three usage counters notify even when the value is the same, unlike the configuration,
    // update code and factory operation slots below.
    m_usageCounterSensitive = value;
    emit usageCounterSensitiveChanged();
}

void DeviceInfoControllerPsm::onUsageCounterMediumChanged(const ushort& value)
{
    m_usageCounterMedium = value;
    emit usageCounterMediumChanged();
}

void DeviceInfoControllerPsm::onUsageCounterIntensiveChanged(const ushort& value)
{
    m_usageCounterIntensive = value;
    emit usageCounterIntensiveChanged();
}

void DeviceInfoControllerPsm::onDeviceConfigurationIdChanged(uint value)
{
    // An id of 0 reported first is not announced, since 0 is also the initial value.
    if (m_deviceConfigurationId == value)
        return;
    m_deviceConfigurationId = value;
    emit deviceConfigurationIdChanged();
}

void DeviceInfoControllerPsm::onDeviceConfigurationVersionChanged(QString value)
{
    if (m_deviceConfigurationVersion == value)
        return;
    m_deviceConfigurationVersion = value;
    emit deviceConfigurationVersionChanged();
}

void DeviceInfoControllerPsm::onUpdateCodeChanged(const ushort& value)
{
    if (m_updateCode == value)
        return;
    m_updateCode = value;
    emit updateCodeChanged();
}

void DeviceInfoControllerPsm::onFactoryOperationActiveChanged(bool value)
{
    if (m_factoryOperationActive == value)
        return;
    m_factoryOperationActive = value;
    emit factoryOperationActiveChanged();
}

void DeviceInfoControllerPsm::onFactoryOperationEnabledChanged(bool value)
{
    if (m_factoryOperationEnabled == value)
        return;
    m_factoryOperationEnabled = value;
    emit factoryOperationEnabledChanged();
}

void DeviceInfoControllerPsm::onOnlineListChanged(QList<kx30OnlineListEntry> currentList)
{
    // A wrong-length answer arrives as an empty list: the rows stay as they were.
    if (currentList.isEmpty())
        return;
    m_onlineList = currentList;
    // The same model object is refilled, so views follow its reset and insert signals and the
    // model pointer stays valid.
    m_deviceInfoModel->clearAll();
    for (const kx30OnlineListEntry& entry : currentList) {
        // A node with software id 1234, major 2 and minor 5 becomes "1234" and "V2.5"; the minor
        // number is not padded with zeros.
        m_deviceInfoModel->appendRow(DeviceInfoPsm(entry.address, QString::number(entry.softwareId),
                                                   QStringLiteral("V") + QString::number(entry.versionMajor)
                                                       + QLatin1Char('.') + QString::number(entry.versionMinor)));
    }
    // Goes last, after the nodes, with an empty version. The language text is fetched now, and
    // this class renews it only with the next non-empty online list.
    m_deviceInfoModel->appendRow(DeviceInfoPsm(kLanguageRowAddress,
                                               TranslationController::getInstance()->getFullLanguageString(),
                                               QString()));
}
