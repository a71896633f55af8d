/*
 * Property object that a session screen binds to. Getters return stored members, and the notify
 * signals carry no value, so a listener reads the property again after each one. The time text can
 * be changed only by the private slot, the music texts by the setters, and the lamp state by both
 * ways.
 */
#ifndef DEFAULTTANNINGCONTROLLER_H
#define DEFAULTTANNINGCONTROLLER_H

#include <QObject>
#include <QString>
#include <cstdint>

// Session screen of the internal display: remaining time, music texts, lamps off.
class DefaultTanningController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString timerTime READ timerTime NOTIFY timerTimeChanged)
    Q_PROPERTY(QString audioDir READ audioDir NOTIFY audioDirChanged)
    Q_PROPERTY(QString musicInterpreter READ musicInterpreter WRITE setMusicInterpreter NOTIFY musicInterpreterChanged)
    Q_PROPERTY(QString musicTitel READ musicTitel NOTIFY musicTitelChanged)
    Q_PROPERTY(QString musicGenre READ musicGenre NOTIFY musicGenreChanged)
    Q_PROPERTY(bool lampsOff READ lampsOff WRITE setLampsOff NOTIFY lampsStateOffChanged)

public:
    explicit DefaultTanningController(QObject *parent = nullptr);

    QString timerTime() const { return m_timerTime; }
    QString audioDir() const { return m_audioDir; }
    QString musicInterpreter() const { return m_musicInterpreter; }
    QString musicTitel() const { return m_musicTitel; }
    QString musicGenre() const { return m_musicGenre; }
    bool lampsOff() const { return m_lampsOff; }
    void setLampsOff(bool lampsOff);

    // audioDir, musicTitel and musicGenre have no WRITE accessor, so QML has to call these methods
    // instead of assigning to the properties.
    Q_INVOKABLE void setAudioDir(QString audioDir);
    Q_INVOKABLE void setMusicInterpreter(QString musicInterpreter);
    Q_INVOKABLE void setMusicTitel(QString musicTitel);
    Q_INVOKABLE void setMusicGenre(QString musicGenre);

signals:
    void timerTimeChanged();
    void audioDirChanged();
    void musicInterpreterChanged();
    void musicTitelChanged();
    void musicGenreChanged();
    void lampsStateOffChanged();

private slots:
    void onSessionTimeChanged(uint16_t currentTime);
    void onlampsStateOffChanged(bool lampsOff);

private:
    // Ready-formatted text, empty until the first time signal arrives.
    QString m_timerTime;
    QString m_audioDir;
    QString m_musicInterpreter;
    QString m_musicTitel;
    QString m_musicGenre;
    // Starts as false; the constructor does not query the cache.
    bool m_lampsOff;
};

#endif // DEFAULTTANNINGCONTROLLER_H
