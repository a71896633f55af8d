#ifndef VIDEOSANDPICTURESCONTROLLERPSM_H
#define VIDEOSANDPICTURESCONTROLLERPSM_H

#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

#include <cstdint>

#include "ownedlocalserver.h"
#include "psmcontrollerinterface.h"

class QLocalSocket;
class VideoPathInfo;

// The videos and pictures page: the media of the welcome and cooling screens with their
// loop and sound flags, deleting the studio's own media, and taking in USB sticks. On the
// external display it serves "kx30GuiExternalUsbNotify": the broker announces every new
// stick there, the page copies the stick's media to the SD card and, when the copy has
// ended, echoes the path so the broker unmounts the stick.
class VideosAndPicturesControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(QString selectedMediaFileWelcomeScreen READ selectedMediaFileWelcomeScreen NOTIFY
                   selectedMediumWelcomeScreenChanged)
    Q_PROPERTY(QString selectedMediaFileCoolingScreen READ selectedMediaFileCoolingScreen NOTIFY
                   selectedMediaFileCoolingScreenChanged)
    Q_PROPERTY(bool welcomeScreenVideoLoop READ welcomeScreenVideoLoop NOTIFY welcomeScreenVideoLoopChanged)
    Q_PROPERTY(bool coolingScreenVideoLoop READ coolingScreenVideoLoop NOTIFY coolingScreenVideoLoopChanged)
    Q_PROPERTY(bool welcomeScreenVideoSound READ welcomeScreenVideoSound NOTIFY welcomeScreenVideoSoundChanged)
    Q_PROPERTY(bool coolingScreenVideoSound READ coolingScreenVideoSound NOTIFY coolingScreenVideoSoundChanged)
    Q_PROPERTY(uint16_t selectedMediumNumberWelcomeScreen READ selectedMediumNumberWelcomeScreen NOTIFY selectedMediumWelcomeScreenChanged)
    Q_PROPERTY(uint16_t selectedMediumNumberCoolingScreen READ selectedMediumNumberCoolingScreen NOTIFY selectedMediaFileCoolingScreenChanged)
    // False on the external display when the announcement server could not listen (the
    // name is held by something that cannot be removed): the page says that sticks
    // cannot be read now. Decided when the page opens.
    Q_PROPERTY(bool usbSticksReadable READ usbSticksReadable NOTIFY usbSticksReadableChanged)
    // True after a copy whose maker media were not taken because the SD card has no room
    // for them beside the maker media it holds (those are kept); false again when the
    // next copy starts.
    Q_PROPERTY(bool makerMediaWithoutRoom READ makerMediaWithoutRoom NOTIFY makerMediaWithoutRoomChanged)
    // True after a copy that left a studio file of the stick's root out because the SD card
    // has no room for it; false again when the next copy starts.
    Q_PROPERTY(bool studioMediaWithoutRoom READ studioMediaWithoutRoom NOTIFY studioMediaWithoutRoomChanged)

public:
    static const char* const ExternalUsbNotify; // "kx30GuiExternalUsbNotify"

    explicit VideosAndPicturesControllerPsm(QObject* parent = nullptr);
    ~VideosAndPicturesControllerPsm() override;

    Q_INVOKABLE void initView() override;

    QString selectedMediaFileWelcomeScreen() const { return m_selectedMediaFileWelcomeScreen; }
    QString selectedMediaFileCoolingScreen() const { return m_selectedMediaFileCoolingScreen; }
    bool welcomeScreenVideoLoop() const;
    bool welcomeScreenVideoSound() const;
    bool coolingScreenVideoLoop() const;
    bool coolingScreenVideoSound() const;
    uint16_t selectedMediumNumberWelcomeScreen() const;
    uint16_t selectedMediumNumberCoolingScreen() const;

    // The flags change one bit of 413 or 414, based on the last value reported or written.
    Q_INVOKABLE void setWelcomeScreenVideoLoop(bool on);
    Q_INVOKABLE void setWelcomeScreenVideoSound(bool on);
    Q_INVOKABLE void setCoolingScreenVideoLoop(bool on);
    Q_INVOKABLE void setCoolingScreenVideoSound(bool on);
    // 0 chooses no medium.
    Q_INVOKABLE void setSelectedMediumNumberWelcomeScreen(uint16_t mediumNumber);
    Q_INVOKABLE void setSelectedMediumNumberCoolingScreen(uint16_t mediumNumber);
    // Starts the copy of an announced stick; only objects this page announced are taken.
    Q_INVOKABLE void copyingMediaFileIsRunning(VideoPathInfo* vPI);
    // True when the medium is a video.
    Q_INVOKABLE bool mediaFileFormat(int mediumNumber) const;
    // Deletes one of the studio's own media from the SD card: the last file scanned with
    // that number.
    Q_INVOKABLE void deleteSelectedMedium(int mediumNumber);
    // Deletes the studio's own medium of a list row: only a file listed in the studio's
    // media, directly in the SD card's root; a link is removed, never its target.
    Q_INVOKABLE void deleteMediaFile(const QString& absoluteFilePath);
    // Whether choosing the row of this file can tell the device that file: the device
    // stores a medium number, so the file needs a number (not 0) that no other listed
    // medium carries.
    Q_INVOKABLE bool mediumChoosable(const QString& absoluteFilePath) const;

    bool isListening() const { return m_server.isListening(); }
    bool usbSticksReadable() const { return m_usbSticksReadable; }
    bool makerMediaWithoutRoom() const { return m_makerMediaWithoutRoom; }
    bool studioMediaWithoutRoom() const { return m_studioMediaWithoutRoom; }
    // How long an announcing connection may stay silent before it is closed.
    int announcementWait() const { return m_announcementWaitMs; }
    void setAnnouncementWait(int ms) { m_announcementWaitMs = ms; }
    // Announcements waiting for the page to start their copy.
    int pendingAnnouncements() const { return m_pending.size(); }

    // The announced stick root when it may be copied from, else empty with the reason.
    // Accepted: an absolute, canonical path that is the ready root of a mounted file
    // system, not "/", not on the SD card's file system, neither the SD root nor inside
    // it nor above it. standInFolder (a desktop's demo folder, empty on the board) also
    // admits plain folders strictly inside it.
    static QString acceptedStickRoot(const QByteArray& announcement, const QString& sdRoot,
                                     const QString& standInFolder, QString* reason = nullptr);
    // Refusals are logged at most once per interval (1000 ms unless a test shortens it).
    static void setLogInterval(int ms);
    // Whether a peer of this user may announce sticks: the superuser or the GUI's own user.
    static bool peerAllowed(QLocalSocket* socket);

signals:
    void usbSticksReadableChanged();
    void selectedMediaFileWelcomeScreenChanged();
    void selectedMediaFileCoolingScreenChanged();
    void welcomeScreenVideoLoopChanged();
    void coolingScreenVideoLoopChanged();
    void welcomeScreenVideoSoundChanged();
    void coolingScreenVideoSoundChanged();
    void copyingMediaFileFinished();
    void copyingMediaFileStarted(VideoPathInfo* info);
    void startCopyFiles(QString fromPath, QString targetPath);
    void selectedMediumWelcomeScreenChanged();
    void makerMediaWithoutRoomChanged();
    void studioMediaWithoutRoomChanged();

public slots:
    // Every answer emits, changed or not: a switch that shows the user's choice
    // until the next answer needs that answer also when the device kept its value.
    void onWelcomeScreenVideoLoopChanged(bool value);
    void onWelcomeScreenVideoSoundChanged(bool value);
    void onCoolingScreenVideoLoopChanged(bool value);
    void onCoolingScreenVideoSoundChanged(bool value);
    void onWelcomeScreenSelectedMediaFileChanged(ushort value);
    void onCoolingScreenSelectedMediaFileChanged(ushort value);
    void onCopyFilesFinished(VideoPathInfo* vPI);
    void onUsbNotification();

private:
    QString mediumName(ushort number) const;
    void setMakerMediaWithoutRoom(bool withoutRoom);
    void setStudioMediaWithoutRoom(bool withoutRoom);
    void takeAnnouncement(QLocalSocket* socket);
    void readAnnouncement(QLocalSocket* socket);
    // The announcement name is looked at once a second while the page listens: when the
    // socket folder was moved away or made anew, the page listens again.
    void checkName();

    QString m_selectedMediaFileWelcomeScreen;
    QString m_selectedMediaFileCoolingScreen;
    bool m_welcomeScreenVideoLoop = false;
    bool m_coolingScreenVideoLoop = false;
    bool m_welcomeScreenVideoSound = false;
    bool m_coolingScreenVideoSound = false;
    uint16_t m_selectedMediumNumberWelcomeScreen = 0;
    uint16_t m_selectedMediumNumberCoolingScreen = 0;
    // Removes its socket file only while the file is its own: a page opened later keeps
    // the name when this one goes late.
    OwnedLocalServer m_server;
    bool m_usbSticksReadable = true;
    bool m_nameLost = false;  // a lost name could not be taken again: tried at every check
    QTimer m_nameCheck;
    bool m_makerMediaWithoutRoom = false;
    bool m_studioMediaWithoutRoom = false;
    int m_announcementWaitMs = 30000;
    // Announced, copy not started: owned here, closed when the page goes.
    QList<VideoPathInfo*> m_pending;
    // Connections whose announcement has not arrived yet.
    QList<QLocalSocket*> m_waiting;
    // Copies this page started; the media library's end signal reports them.
    QSet<VideoPathInfo*> m_started;
};

#endif // VIDEOSANDPICTURESCONTROLLERPSM_H
