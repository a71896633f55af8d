#ifndef VIDEOPATHINFO_H
#define VIDEOPATHINFO_H

#include <QMetaType>
#include <QObject>
#include <QStorageInfo>
#include <QString>

class QIODevice;

// One USB stick announced by the broker, for one copy job: the stick's file system and
// the connection the broker announced it on, which carries the echo when the job has
// ended. Owns the connection; deleting it sends what was written and then closes it.
class VideoPathInfo : public QObject
{
    Q_OBJECT
public:
    // announcedPath: the path the broker sent. On the board it is the stick's mount
    // point; where it is a plain folder (a stand-in), it is still the stick's root.
    VideoPathInfo(const QStorageInfo &storageInfo, QIODevice *connection,
                  const QString &announcedPath = QString(), QObject *parent = nullptr);
    ~VideoPathInfo() override;

    QStorageInfo storageInfo() const { return m_storageInfo; }
    QIODevice *connection() const { return m_connection; }

    // The stick's root folder: the announced path when there is one, otherwise the mount
    // point of the file system. The echo to the broker is this path.
    QString rootPath() const;

    // Folder code of the language whose maker media the job replaces; set by the media
    // library in the GUI thread when it starts the job.
    QString languageCode() const { return m_languageCode; }
    void setLanguageCode(const QString &code) { m_languageCode = code; }

    // Set by the job, in the copy thread, before it reports its end: the maker media of
    // the stick were not taken because the SD card has no room for them beside those it
    // holds. Read in the GUI thread after the end.
    bool makerMediaWithoutRoom() const { return m_makerMediaWithoutRoom; }
    void setMakerMediaWithoutRoom(bool withoutRoom) { m_makerMediaWithoutRoom = withoutRoom; }
    // Set alike: a studio file of the stick's root was not copied because the SD card had
    // no room for it (what was written of it is gone again).
    bool studioMediaWithoutRoom() const { return m_studioMediaWithoutRoom; }
    void setStudioMediaWithoutRoom(bool withoutRoom) { m_studioMediaWithoutRoom = withoutRoom; }

private:
    QStorageInfo m_storageInfo;
    QIODevice *m_connection = nullptr;
    QString m_announcedPath;
    QString m_languageCode;
    bool m_makerMediaWithoutRoom = false;
    bool m_studioMediaWithoutRoom = false;
};

Q_DECLARE_METATYPE(VideoPathInfo *)

#endif // VIDEOPATHINFO_H
