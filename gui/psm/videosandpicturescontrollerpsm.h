#ifndef VIDEOSANDPICTURESCONTROLLERPSM_H
#define VIDEOSANDPICTURESCONTROLLERPSM_H

#include <QObject>
#include <QString>
#include <QTime>

#include <cstdint>

#include "psmcontrollerinterface.h"

// The videos and pictures page: welcome and cooling-screen media with their loop and sound flags.
// A page controller of the service-menu data controller: the data controller's
// signals feed its slots; initView() reads the page's paragraphs.
class VideosAndPicturesControllerPsm : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool welcomeScreenVideoLoop READ welcomeScreenVideoLoop NOTIFY welcomeScreenVideoLoopChanged)
    Q_PROPERTY(bool welcomeScreenVideoSound READ welcomeScreenVideoSound NOTIFY welcomeScreenVideoSoundChanged)
    Q_PROPERTY(bool coolingScreenVideoLoop READ coolingScreenVideoLoop NOTIFY coolingScreenVideoLoopChanged)
    Q_PROPERTY(bool coolingScreenVideoSound READ coolingScreenVideoSound NOTIFY coolingScreenVideoSoundChanged)
    Q_PROPERTY(uint16_t selectedMediumNumberWelcomeScreen READ selectedMediumNumberWelcomeScreen NOTIFY selectedMediumWelcomeScreenChanged)
    Q_PROPERTY(uint16_t selectedMediumNumberCoolingScreen READ selectedMediumNumberCoolingScreen NOTIFY selectedMediaFileCoolingScreenChanged)

public:
    explicit VideosAndPicturesControllerPsm(QObject* parent = nullptr);
    ~VideosAndPicturesControllerPsm() override;

    Q_INVOKABLE void initView() override;

    bool welcomeScreenVideoLoop() const;
    bool welcomeScreenVideoSound() const;
    bool coolingScreenVideoLoop() const;
    bool coolingScreenVideoSound() const;
    uint16_t selectedMediumNumberWelcomeScreen() const;
    uint16_t selectedMediumNumberCoolingScreen() const;

signals:
    void welcomeScreenVideoLoopChanged();
    void welcomeScreenVideoSoundChanged();
    void coolingScreenVideoLoopChanged();
    void coolingScreenVideoSoundChanged();
    void selectedMediumWelcomeScreenChanged();
    void selectedMediaFileCoolingScreenChanged();

public slots:
    void onWelcomeScreenVideoLoopChanged(bool value);
    void onWelcomeScreenVideoSoundChanged(bool value);
    void onCoolingScreenVideoLoopChanged(bool value);
    void onCoolingScreenVideoSoundChanged(bool value);
    void onWelcomeScreenSelectedMediaFileChanged(ushort value);
    void onCoolingScreenSelectedMediaFileChanged(ushort value);

private:
    bool m_welcomeScreenVideoLoop = false;
    bool m_welcomeScreenVideoSound = false;
    bool m_coolingScreenVideoLoop = false;
    bool m_coolingScreenVideoSound = false;
    uint16_t m_selectedMediumNumberWelcomeScreen = 0;
    uint16_t m_selectedMediumNumberCoolingScreen = 0;
};

#endif // VIDEOSANDPICTURESCONTROLLERPSM_H
