#ifndef KX30BOOTPARTMOUNTER_H
#define KX30BOOTPARTMOUNTER_H

#include <QObject>
#include <QStorageInfo>
#include <QString>

// Finds the board's boot partition through UDisks2 (partition UUID "0cc66cc0-01"), makes
// sure it is mounted, reports where, and unmounts it again. All calls are synchronous.
class kx30BootPartMounter : public QObject
{
    Q_OBJECT
public:
    explicit kx30BootPartMounter(QObject *parent = nullptr);
    ~kx30BootPartMounter() override;

    bool mount();
    QStorageInfo storage() const;
    // The mount directory that UDisks2 reported (the storage's root path on the board).
    QString rootPath() const;
    void unmount();

    bool findBootPartition();
    QString getMountPoint();
    QString mountFilesystem();

    QString objectPath() const { return m_objectPath; }

private:
    void callUnmount();

    QString m_objectPath;
    QStorageInfo m_storage;
    QString m_rootPath;
};

#endif // KX30BOOTPARTMOUNTER_H
