#include "videosandpicturescontrollerpsm.h"

#include "psmparameterio.h"

namespace {

// Read in this order when the page opens.
const uint16_t kInitialReads[] = {413, 415, 414, 416};

} // namespace

VideosAndPicturesControllerPsm::VideosAndPicturesControllerPsm(QObject* parent)
    : PsmControllerInterface(parent)
{
}

VideosAndPicturesControllerPsm::~VideosAndPicturesControllerPsm() = default;

void VideosAndPicturesControllerPsm::initView()
{
    for (const uint16_t number : kInitialReads)
        PsmParameterIo::requestParagraph(number);
}

bool VideosAndPicturesControllerPsm::welcomeScreenVideoLoop() const
{
    return m_welcomeScreenVideoLoop;
}

bool VideosAndPicturesControllerPsm::welcomeScreenVideoSound() const
{
    return m_welcomeScreenVideoSound;
}

bool VideosAndPicturesControllerPsm::coolingScreenVideoLoop() const
{
    return m_coolingScreenVideoLoop;
}

bool VideosAndPicturesControllerPsm::coolingScreenVideoSound() const
{
    return m_coolingScreenVideoSound;
}

uint16_t VideosAndPicturesControllerPsm::selectedMediumNumberWelcomeScreen() const
{
    return m_selectedMediumNumberWelcomeScreen;
}

uint16_t VideosAndPicturesControllerPsm::selectedMediumNumberCoolingScreen() const
{
    return m_selectedMediumNumberCoolingScreen;
}

void VideosAndPicturesControllerPsm::onWelcomeScreenVideoLoopChanged(bool value)
{
    if (m_welcomeScreenVideoLoop == value)
        return;
    m_welcomeScreenVideoLoop = value;
    emit welcomeScreenVideoLoopChanged();
}

void VideosAndPicturesControllerPsm::onWelcomeScreenVideoSoundChanged(bool value)
{
    if (m_welcomeScreenVideoSound == value)
        return;
    m_welcomeScreenVideoSound = value;
    emit welcomeScreenVideoSoundChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenVideoLoopChanged(bool value)
{
    if (m_coolingScreenVideoLoop == value)
        return;
    m_coolingScreenVideoLoop = value;
    emit coolingScreenVideoLoopChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenVideoSoundChanged(bool value)
{
    if (m_coolingScreenVideoSound == value)
        return;
    m_coolingScreenVideoSound = value;
    emit coolingScreenVideoSoundChanged();
}

void VideosAndPicturesControllerPsm::onWelcomeScreenSelectedMediaFileChanged(ushort value)
{
    m_selectedMediumNumberWelcomeScreen = value;
    emit selectedMediumWelcomeScreenChanged();
}

void VideosAndPicturesControllerPsm::onCoolingScreenSelectedMediaFileChanged(ushort value)
{
    m_selectedMediumNumberCoolingScreen = value;
    emit selectedMediaFileCoolingScreenChanged();
}
