#ifndef SPEAKERSETUPCONTROLLER_H
#define SPEAKERSETUPCONTROLLER_H

#include <QObject>
#include <QString>

// Loudness of the cabin: shown as a step 0..13, kept by the main control as a percentage.
class SpeakerSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool volumeValid READ volumeValid NOTIFY volumeValidChanged)

public:
    explicit SpeakerSetupController(QObject *parent = nullptr);

    int volume() const { return m_volume; }
    bool volumeValid() const { return m_volumeValid; }

    // Sends the step as a percentage; a step outside 0..13 is clamped first.
    Q_INVOKABLE void setVolume(int volume);

signals:
    void volumeChanged();
    void volumeValidChanged();
    // Every report of the loudness, changed or not, after volumeChanged; level is
    // "volume". The slider goes back to the reported step with it.
    void levelReported(const QString &level);

public slots:
    void onAudioVolumeChanged(uchar currentVolume);
    void onVolumeValidChanged(bool valid);

private:
    int m_volume;
    bool m_volumeValid;
};

#endif // SPEAKERSETUPCONTROLLER_H
