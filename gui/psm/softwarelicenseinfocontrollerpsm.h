#ifndef SOFTWARELICENSEINFOCONTROLLERPSM_H
#define SOFTWARELICENSEINFOCONTROLLERPSM_H

#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QStringListModel>

// One row per folder that holds licence files: the folder's name and the absolute paths
// of its files, in the order the scan found them.
class SoftwareLicenseInfoModelPsm : public QStringListModel
{
public:
    enum Roles {
        ComponentRole = Qt::UserRole + 1, // 257
        FilesRole,                        // 258
    };

    explicit SoftwareLicenseInfoModelPsm(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    void appendRow(const QString& component, const QStringList& files);
    void reset();

private:
    struct Row
    {
        QString component;
        QStringList files;
    };
    QList<Row> m_rows;
};

// The licence texts of the software installed on the board. The folder is scanned once,
// at construction; choosing a component builds the text of all its files.
class SoftwareLicenseInfoControllerPsm : public QObject
{
    Q_OBJECT
    Q_PROPERTY(SoftwareLicenseInfoModelPsm* softwareLicenseInfoModel READ softwareLicenseInfoModel NOTIFY
                   softwareLicenseInfoModelChanged)
    Q_PROPERTY(QString formatedLicenseText READ formatedLicenseText NOTIFY softwareLicenseInfoModelChanged)
    Q_PROPERTY(QString licencePageAddress READ licencePageAddress CONSTANT)

public:
    // The folder on the board; below KX30_SYSROOT on a desktop.
    static const char* const LicenseFolder; // "/usr/share/licenses"

    explicit SoftwareLicenseInfoControllerPsm(QObject* parent = nullptr);
    ~SoftwareLicenseInfoControllerPsm() override;

    SoftwareLicenseInfoModelPsm* softwareLicenseInfoModel() const { return m_model; }
    QString formatedLicenseText() const { return m_formatedLicenseText; }
    // The web address shown under the component list: the setting "webAddress" of group
    // [licences] in kx30/licences.conf of the system configuration folder, read once.
    // Empty (nothing shown) when unset or not one line of at most 200 printable characters.
    QString licencePageAddress() const { return m_licencePageAddress; }

    Q_INVOKABLE void selectedToolComponent(QStringList fileNames);

    // The header block that goes before a file's lines.
    static QString headerFor(const QString& filePath);

    // The text as a view of that many columns shows it: separator lines (one character
    // other than a letter, digit or blank, repeated at least eight times, after optional
    // leading blanks) longer than the columns are cut to them, so that they do not wrap
    // onto a second line. Every other line stays as it is. Columns below 1: unchanged.
    Q_INVOKABLE static QString fitSeparatorLines(const QString& text, int columns);

signals:
    void softwareLicenseInfoModelChanged();
    void selectedToolComponentChanged();

private:
    void scan(const QString& root);

    SoftwareLicenseInfoModelPsm* m_model = nullptr;
    QString m_formatedLicenseText;
    QString m_licencePageAddress;
};

#endif // SOFTWARELICENSEINFOCONTROLLERPSM_H
