#ifndef KX30FILEWRITER_H
#define KX30FILEWRITER_H

#include <QObject>
#include <QStringList>

// Writes the systemd unit files of the GUI programs into the unit folder. Each file is
// replaced atomically (the board may lose power right after): a writer returns false and
// logs when the file could not be put on disk, and the previous file then stays as it was.
class Kx30Filewriter : public QObject
{
    Q_OBJECT
public:
    explicit Kx30Filewriter(QObject *parent = nullptr);

    bool writeInternalService(bool dual, bool databyteMarkerIs2);
    bool writeExternalService(bool dual, bool databyteMarkerIs2, quint16 displayVariant);
    bool writeVm52Service();

    // The lines of each unit, without line feeds (also used by the writers above).
    static QStringList internalServiceLines(bool dual, bool databyteMarkerIs2);
    static QStringList externalServiceLines(bool dual, bool databyteMarkerIs2, quint16 displayVariant);
    static QStringList vm52ServiceLines();

    // Where the two GUI units are written.
    static QString internalServicePath();
    static QString externalServicePath();

private:
    static bool writeLines(const QString &path, const QStringList &lines);
};

#endif // KX30FILEWRITER_H
