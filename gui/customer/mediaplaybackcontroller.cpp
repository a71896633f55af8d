#include "mediaplaybackcontroller.h"

#include <QDebug>

#include "appstate.h"
#include "enumproviderclass.h"
#include "kx30logging.h"
#include "kx30telegrammanager.h"
#include "mediafilescontroller.h"

// Every line below can follow a selection from the main control: they are trace lines,
// off unless kx30.telegrams.debug is turned on, so that a flood of selections cannot fill
// the log.

MediaPlaybackController::MediaPlaybackController(QObject *parent)
    : QObject(parent)
{
}

void MediaPlaybackController::connectTo(Kx30TelegramManager *manager, MediaFilesController *media, AppState *appState)
{
    m_media = media;
    if (manager) {
        connect(manager, &Kx30TelegramManager::startSelectedMedium, this, &MediaPlaybackController::startSelectedMedium);
        connect(manager, &Kx30TelegramManager::stopPlayVideo, this, &MediaPlaybackController::stop);
    }
    if (media) {
        connect(media, &MediaFilesController::selectedMediaFileChanged, this,
                [this, media] { onSelectionChanged(media->selectedMediaFile()); });
        connect(media, &MediaFilesController::playVerifiedMediaFile, this, &MediaPlaybackController::onSignatureVerified);
        connect(media, &MediaFilesController::errorPlayMediaFile, this, &MediaPlaybackController::onSignatureRefused);
        connect(media, &MediaFilesController::picturePrepared, this, &MediaPlaybackController::onPicturePrepared);
        connect(this, &MediaPlaybackController::signatureCheckWanted, media, &MediaFilesController::checkMediaFileSigning);
        connect(this, &MediaPlaybackController::pictureWanted, media, &MediaFilesController::preparePicture);
        connect(this, &MediaPlaybackController::pictureDropped, media, &MediaFilesController::cancelPicture);
    }
    if (appState)
        connect(appState, &AppState::stateScreenEntered, this, &MediaPlaybackController::onStateScreenEntered);
}

QString MediaPlaybackController::viewFor(Kind kind)
{
    switch (kind) {
    case Kind::Picture:
        return QStringLiteral("AnimatedImageView.qml");
    case Kind::Video:
        return QStringLiteral("VideoPlayerView.qml");
    default:
        return QString();
    }
}

void MediaPlaybackController::startSelectedMedium()
{
    if (!m_media)
        return;
    const QString file = m_media->selectedMediaFile();
    select(file, m_media->selectedMediaExists(), m_media->isSelectedMediaVideo(), m_media->isSystemContent(file));
}

void MediaPlaybackController::select(const QString &file, bool exists, bool video, bool maker)
{
    // A newer selection wins over the one still prepared. A picture that follows asks the
    // library anew, which drops the older request by itself: cancelling it would also
    // drop the frames of a picture on show, which stays until the new one is ready.
    dropPreparation("a newer medium was selected", exists && !file.isEmpty() && !video && !maker);
    if (!exists || file.isEmpty()) {
        qCDebug(kx30Telegrams) << "could not start video or show image. Format error!";
        // Nothing of the new selection can show, and the one on show is no longer selected.
        if (!closeOpenMedium(true))
            reportNothingShown();
        return;
    }
    if (maker) {
        m_pendingFile = file;
        m_pendingVideo = video;
        setStep(Step::Check);
        emit signatureCheckWanted(file);
        return;
    }
    prepare(file, video);
}

void MediaPlaybackController::stop()
{
    dropPreparation("the medium was stopped");
    if (!closeOpenMedium(true))
        reportNothingShown();
}

void MediaPlaybackController::onSelectionChanged(const QString &file)
{
    if (m_step != Step::None && file != m_pendingFile)
        dropPreparation("it is no longer selected");
}

void MediaPlaybackController::onSignatureVerified()
{
    if (m_step != Step::Check) {
        qCDebug(kx30Telegrams) << "Verified medium is no longer selected; not shown";
        return;
    }
    prepare(m_pendingFile, m_pendingVideo);
}

void MediaPlaybackController::onSignatureRefused(const QString &error)
{
    // Only a check this display started decides what it shows.
    if (m_step != Step::Check) {
        qCDebug(kx30Telegrams).noquote() << "Signature check failed for a medium not waiting to be shown:" << error;
        return;
    }
    m_pendingFile.clear();
    setStep(Step::None);
    if (!closeOpenMedium(true))
        reportNothingShown();
    qDebug().noquote() << QStringLiteral("Was an error on playing video: ") + error;
    emit signatureRefused(error);
}

void MediaPlaybackController::onPicturePrepared(const QString &path, bool ok)
{
    if (m_step != Step::Picture || path != m_pendingFile)
        return;
    finishPreparation(ok, QStringLiteral("Picture cannot be read: ") + path.right(200));
}

void MediaPlaybackController::videoProbed(bool ok, const QString &reason)
{
    if (m_step != Step::Video)
        return;
    finishPreparation(ok, QStringLiteral("Video cannot be played: %1 %2").arg(m_pendingFile.right(200), reason.left(64)));
}

void MediaPlaybackController::onStateScreenEntered()
{
    dropPreparation("a state's screen came");
    // The state's screen has replaced the view already; only the bits are left to clear.
    closeOpenMedium(false);
}

void MediaPlaybackController::viewShown()
{
    if (m_openKind == Kind::None)
        return;
    setVideoBit(true);
    setImageBit(m_openKind == Kind::Picture);
}

void MediaPlaybackController::viewEnded()
{
    closeOpenMedium(true);
}

void MediaPlaybackController::viewTouched()
{
    if (m_openKind == Kind::None)
        return;
    Kx30TelegramManager *manager = Kx30TelegramManager::getInstance();
    if (m_openKind == Kind::Video) {
        manager->sendUnitStatusTelegram(EnumProviderClass::USER_OPERATION_ACTIVE, true);
        closeOpenMedium(true);
        return;
    }
    setVideoBit(false);
    setImageBit(false);
    manager->sendUnitStatusTelegram(EnumProviderClass::USER_OPERATION_ACTIVE, true);
    closeOpenMedium(true);
}

void MediaPlaybackController::mediumViewClosed()
{
    closeOpenMedium(false);
}

bool MediaPlaybackController::endForLanguageChange()
{
    dropPreparation("the language changed");
    return closeOpenMedium(true);
}

void MediaPlaybackController::prepare(const QString &file, bool video)
{
    m_pendingFile = file;
    m_pendingVideo = video;
    setStep(video ? Step::Video : Step::Picture);
    if (video)
        emit videoProbeWanted(QUrl::fromLocalFile(file));
    else
        emit pictureWanted(file);
}

void MediaPlaybackController::finishPreparation(bool ok, const QString &reason)
{
    const QString file = m_pendingFile;
    const Kind kind = m_step == Step::Video ? Kind::Video : Kind::Picture;
    m_pendingFile.clear();
    setStep(Step::None);
    if (!ok) {
        qCDebug(kx30Telegrams).noquote() << reason;
        if (!closeOpenMedium(true))
            reportNothingShown();
        return;
    }
    // The view on show (if any) is replaced by the new one; the bits stay as they are
    // until the new view has drawn its medium.
    m_openKind = kind;
    m_openFile = file;
    emit showMedium(viewFor(kind), QUrl::fromLocalFile(file));
}

void MediaPlaybackController::dropPreparation(const char *why, bool pictureFollows)
{
    const Step step = m_step;
    if (step == Step::None)
        return;
    qCDebug(kx30Telegrams) << "Prepared medium not shown:" << why;
    m_pendingFile.clear();
    setStep(Step::None);
    if (step == Step::Picture && !pictureFollows)
        emit pictureDropped();
    else if (step == Step::Video)
        emit videoProbeDropped();
}

void MediaPlaybackController::setStep(Step step)
{
    const bool was = preparingMedium();
    m_step = step;
    if (was != preparingMedium())
        emit preparingMediumChanged();
}

bool MediaPlaybackController::closeOpenMedium(bool handBack)
{
    if (m_openKind == Kind::None)
        return false;
    m_openKind = Kind::None;
    m_openFile.clear();
    setVideoBit(false);
    setImageBit(false);
    if (handBack)
        emit mediumEnded();
    return true;
}

void MediaPlaybackController::reportNothingShown()
{
    // Said even when it was off already: the main control asked for a medium and learns
    // that none runs.
    m_videoBit = false;
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::VIDEO_IS_RUNNING, false);
}

void MediaPlaybackController::setVideoBit(bool on)
{
    if (m_videoBit == on)
        return;
    m_videoBit = on;
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::VIDEO_IS_RUNNING, on);
}

void MediaPlaybackController::setImageBit(bool on)
{
    if (m_imageBit == on)
        return;
    m_imageBit = on;
    Kx30TelegramManager::getInstance()->sendUnitStatusTelegram(EnumProviderClass::MEDIA_CONTENT_IS_IMAGE, on);
}
