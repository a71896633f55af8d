#ifndef ZVMUSICPLAYER_H
#define ZVMUSICPLAYER_H

#include <QByteArray>
#include <QObject>

// Play, pause, next and previous title of the cabin's current music source.
class ZvMusicPlayer : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool paused READ paused NOTIFY pausedChanged)
    Q_PROPERTY(bool musicValid READ musicValid NOTIFY musicValidChanged)

public:
    explicit ZvMusicPlayer(QObject *parent = nullptr);

    bool paused() const { return m_paused; }
    bool musicValid() const { return m_musicValid; }

    Q_INVOKABLE void playTitle();
    Q_INVOKABLE void pauseTitle();
    Q_INVOKABLE void nextTitle();
    Q_INVOKABLE void previousTitle();

signals:
    void pausedChanged();
    void musicValidChanged();
    // Routes to the audio controller and the Bluetooth controller; nothing emits them yet.
    void musicPlayerClicked(uchar cmd, QByteArray data);
    void musicPlayerBtPairedClicked(uchar cmd, QByteArray data);

private slots:
    void onPausedChanged(bool paused);
    void onMusicValidChanged(bool valid);

private:
    void sendPlayerCommand(quint8 value);

    bool m_paused;
    bool m_musicValid;
};

#endif // ZVMUSICPLAYER_H
