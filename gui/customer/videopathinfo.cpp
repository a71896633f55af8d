#include "videopathinfo.h"

#include <QElapsedTimer>
#include <QIODevice>

namespace {
// How long the destructor waits for written bytes to leave.
constexpr int FlushTimeoutMs = 30000;
}

VideoPathInfo::VideoPathInfo(const QStorageInfo &storageInfo, QIODevice *connection, const QString &announcedPath,
                             QObject *parent)
    : QObject(parent)
    , m_storageInfo(storageInfo)
    , m_connection(connection)
    , m_announcedPath(announcedPath)
{
    static const int registered = qRegisterMetaType<VideoPathInfo *>("VideoPathInfo*");
    Q_UNUSED(registered)
}

VideoPathInfo::~VideoPathInfo()
{
    if (!m_connection)
        return;
    // The echo must reach the broker before the connection closes, or the stick is
    // never released.
    QElapsedTimer waited;
    waited.start();
    const int limit = FlushTimeoutMs;
    while (m_connection->isOpen() && m_connection->bytesToWrite() > 0) {
        const int left = limit - int(waited.elapsed());
        if (left <= 0 || !m_connection->waitForBytesWritten(left))
            break;
    }
    m_connection->close();
    delete m_connection;
}

QString VideoPathInfo::rootPath() const
{
    return m_announcedPath.isEmpty() ? m_storageInfo.rootPath() : m_announcedPath;
}
