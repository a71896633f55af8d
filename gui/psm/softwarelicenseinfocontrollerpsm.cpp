#include "softwarelicenseinfocontrollerpsm.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlEngine>
#include <QSettings>
#include <QTextStream>

#include "kx30platformpath.h"
#include "systemconfigdir.h"

const char* const SoftwareLicenseInfoControllerPsm::LicenseFolder = "/usr/share/licenses";

// ---------------------------------------------------------------- model

SoftwareLicenseInfoModelPsm::SoftwareLicenseInfoModelPsm(QObject* parent)
    : QStringListModel(parent)
{
}

int SoftwareLicenseInfoModelPsm::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_rows.size();
}

QVariant SoftwareLicenseInfoModelPsm::data(const QModelIndex& index, int role) const
{
    if (index.row() < 0 || index.row() >= m_rows.size())
        return QVariant();
    const Row& row = m_rows.at(index.row());
    switch (role) {
    case ComponentRole:
        return row.component;
    case FilesRole:
        return row.files;
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> SoftwareLicenseInfoModelPsm::roleNames() const
{
    return {{ComponentRole, "component"}, {FilesRole, "files"}};
}

void SoftwareLicenseInfoModelPsm::appendRow(const QString& component, const QStringList& files)
{
    beginInsertRows(QModelIndex(), m_rows.size(), m_rows.size());
    m_rows.append(Row{component, files});
    endInsertRows();
}

void SoftwareLicenseInfoModelPsm::reset()
{
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

// ---------------------------------------------------------------- controller

namespace {

const int kMaxAddressLength = 200;

// The studio's or maker's page is set per installation; the program names none itself.
QString configuredAddress()
{
    const QString path = Kx30Ui::systemConfigDirectory() + QStringLiteral("/kx30/licences.conf");
    if (!QFileInfo::exists(path))
        return QString();
    const QSettings settings(path, QSettings::IniFormat);
    const QVariant value = settings.value(QStringLiteral("licences/webAddress"));
    // An unquoted comma makes the INI reader split the value into a list.
    const QString address = (value.type() == QVariant::StringList ? value.toStringList().join(QLatin1Char(','))
                                                                   : value.toString())
                                .trimmed();
    bool printable = address.size() <= kMaxAddressLength;
    for (const QChar c : address)
        printable = printable && c.isPrint();
    if (!printable) {
        qWarning().noquote() << "licences.conf: webAddress is not one line of at most" << kMaxAddressLength
                             << "printable characters; no address is shown";
        return QString();
    }
    return address;
}

// Depth first, entries by name regardless of case (as a reader looks for them); files and folders in one order, so a folder's files
// may come before and after one of its sub-folders. Links are neither listed nor
// followed: a link could lead out of the folder or round in a circle.
void walk(const QString& folder, QStringList& files)
{
    const QFileInfoList entries =
        QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot | QDir::System,
                                   QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            walk(entry.absoluteFilePath(), files);
        else if (entry.isFile())
            files.append(entry.absoluteFilePath());
    }
}

} // namespace

SoftwareLicenseInfoControllerPsm::SoftwareLicenseInfoControllerPsm(QObject* parent)
    : QObject(parent)
    , m_model(new SoftwareLicenseInfoModelPsm())
{
    // The list view reads the model through the property; an unknown pointer type reads as nothing.
    qRegisterMetaType<SoftwareLicenseInfoModelPsm*>("SoftwareLicenseInfoModelPsm*");
    QQmlEngine::setObjectOwnership(m_model, QQmlEngine::CppOwnership);
    scan(Kx30::platformPath(QLatin1String(LicenseFolder)));
    m_licencePageAddress = configuredAddress();
}

SoftwareLicenseInfoControllerPsm::~SoftwareLicenseInfoControllerPsm()
{
    m_model->reset();
    delete m_model;
}

void SoftwareLicenseInfoControllerPsm::scan(const QString& root)
{
    QStringList files;
    if (QFileInfo(root).isDir())
        walk(root, files);

    // One row per holding folder, in the order its first file was found; a folder
    // whose files the walk meets twice (around a sub-folder) still gets one row.
    QStringList folders;
    QHash<QString, QStringList> filesOf;
    for (const QString& file : files) {
        const QString folder = QFileInfo(file).absolutePath();
        if (!filesOf.contains(folder))
            folders.append(folder);
        filesOf[folder].append(file);
    }
    for (const QString& folder : folders)
        m_model->appendRow(QFileInfo(folder).fileName(), filesOf.value(folder));
    emit softwareLicenseInfoModelChanged();
}

QString SoftwareLicenseInfoControllerPsm::headerFor(const QString& filePath)
{
    // The module is the folder right below the licence folder. Paths below the desktop's
    // root are read as the board's paths, so both show the same header.
    QString boardPath = filePath;
    const QString root = Kx30::platformPath(QLatin1String(LicenseFolder));
    if (Kx30::hasPlatformRoot() && filePath.startsWith(root + QLatin1Char('/')))
        boardPath = QLatin1String(LicenseFolder) + filePath.mid(root.size());

    const QStringList parts = boardPath.split(QLatin1Char('/'));
    QString module;
    QString fileName;
    if (parts.size() > 4) {
        module = parts.at(4);
        fileName = parts.last();
    }
    const QString dashes(110, QLatin1Char('-'));
    return QLatin1String("\n\n\n") + dashes + QLatin1String("\n Module: ") + module
        + QLatin1String("                        File: ") + fileName + QLatin1String(" \n") + dashes
        + QLatin1String("\n\n\n");
}

QString SoftwareLicenseInfoControllerPsm::fitSeparatorLines(const QString& text, int columns)
{
    if (columns < 1)
        return text;
    constexpr int kMinimumRun = 8;
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.size() <= columns)
            continue;
        // Blanks at the end do not wrap (the viewer's lines end in one).
        int end = line.size();
        while (end > 0 && line.at(end - 1).isSpace())
            --end;
        int start = 0;
        while (start < end && line.at(start).isSpace())
            ++start;
        if (end - start < kMinimumRun || end <= columns)
            continue;
        const QChar mark = line.at(start);
        if (mark.isLetterOrNumber())
            continue;
        bool separator = true;
        for (int i = start + 1; i < end && separator; ++i)
            separator = line.at(i) == mark;
        if (separator)
            line = line.left(columns) + line.mid(end);
    }
    return lines.join(QLatin1Char('\n'));
}

void SoftwareLicenseInfoControllerPsm::selectedToolComponent(QStringList fileNames)
{
    m_formatedLicenseText.clear();
    for (const QString& path : fileNames) {
        m_formatedLicenseText += headerFor(path);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            continue;
        QTextStream in(&file);
        in.setCodec("UTF-8");
        while (!in.atEnd())
            m_formatedLicenseText += in.readLine() + QLatin1String(" \n");
    }
    emit selectedToolComponentChanged();
}
