#ifndef CALCULATECRC32THREAD_H
#define CALCULATECRC32THREAD_H

#include <QObject>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

// Worker that sums table-driven CRC-32 values of the installed program files. The
// telegram manager moves it to a thread of its own and starts it once per process;
// the main control asks for the result to check the display's software.
class CalculateCRC32Thread : public QObject
{
    Q_OBJECT
public:
    // Reflected generator polynomial agreed with the main control.
    static constexpr uint32_t Polynomial = 0x82F63B78u;

    explicit CalculateCRC32Thread(uint32_t polynomial = Polynomial, QObject *parent = nullptr);

    // The scanned folders below the platform root, in scan order.
    static QStringList scanDirectories();
    // True when the file (full path, platform root included) is left out of the sum.
    static bool isSkipped(const QString &filePath);

    // Checksum of one file; false when it cannot be opened or a read fails.
    bool fileChecksum(const QString &filePath, uint32_t *checksum) const;
    // Sum over one folder tree; 0 when a qualifying file cannot be read.
    uint32_t scanDirectory(const QString &directory, bool *interrupted = nullptr) const;

signals:
    void scanFinished(uint32_t crc32Val);
    void finished(uint32_t calculatedVal);
    void error(QString err);

public slots:
    void onCalculateCrc32();
    void onScanFinished(uint32_t crcVal);

private:
    std::array<uint32_t, 256> m_table;
    uint32_t m_total = 0;
};

#endif // CALCULATECRC32THREAD_H
