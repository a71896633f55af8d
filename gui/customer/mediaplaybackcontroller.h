#ifndef MEDIAPLAYBACKCONTROLLER_H
#define MEDIAPLAYBACKCONTROLLER_H

#include <QObject>
#include <QString>
#include <QUrl>

class AppState;
class Kx30TelegramManager;
class MediaFilesController;

// The life of the medium the main control selected for the external display: selected,
// checked (a maker's medium), prepared (a picture decoded, a video opened), shown, and
// ended by its view, by a stop, by a newer medium or by the screen of a state the device
// enters. It alone decides when a prepared medium may show and what replaces it, and it
// alone reports the medium bits to the main control. The window only follows it: it loads
// the view showMedium() names, goes back to the state's screen on mediumEnded(), and opens
// a video for the probe when asked.
class MediaPlaybackController : public QObject
{
    Q_OBJECT
    // True while a selected medium is checked or prepared and not yet shown.
    Q_PROPERTY(bool preparingMedium READ preparingMedium NOTIFY preparingMediumChanged)

public:
    enum class Kind { None, Picture, Video };

    explicit MediaPlaybackController(QObject *parent = nullptr);

    // Takes its inputs from the program's objects: the main control's selections and
    // stops, the media library's answers, and the state machine's screens.
    void connectTo(Kx30TelegramManager *manager, MediaFilesController *media, AppState *appState);

    bool preparingMedium() const { return m_step != Step::None; }
    // The medium whose view is open (its view may not have drawn it yet).
    Kind openKind() const { return m_openKind; }
    QString openFile() const { return m_openFile; }

    static QString viewFor(Kind kind);

public slots:
    // The media library's selected medium is to show (the main control selected it).
    Q_INVOKABLE void startSelectedMedium();
    // A medium selected: its file, whether that exists, is a video and is a maker's
    // medium (which shows only after its signature check).
    void select(const QString &file, bool exists, bool video, bool maker);
    // Medium 0: nothing is to show.
    void stop();
    // The selected file changed without a selection being started (the service menu's
    // welcome medium): a medium prepared for another file is not shown.
    void onSelectionChanged(const QString &file);
    void onSignatureVerified();
    void onSignatureRefused(const QString &error);
    void onPicturePrepared(const QString &path, bool ok);
    // A state's screen was entered: it wins over the medium on show and the one prepared.
    void onStateScreenEntered();

    // From the window and the views.
    Q_INVOKABLE void videoProbed(bool ok, const QString &reason);
    // The open view has drawn its medium.
    Q_INVOKABLE void viewShown();
    // The open view ended by itself (end of a video, a load or playback error, no file).
    Q_INVOKABLE void viewEnded();
    // The open view was touched: it ends, and the display counts as operated.
    Q_INVOKABLE void viewTouched();
    // The window replaced the open view with a screen of its own choice.
    Q_INVOKABLE void mediumViewClosed();
    // The language changed: the maker's media are other files now. True when a medium on
    // show ended (the window then goes back to the state's screen).
    Q_INVOKABLE bool endForLanguageChange();

signals:
    void preparingMediumChanged();
    // Asks the media library.
    void signatureCheckWanted(const QString &file);
    void pictureWanted(const QString &path);
    void pictureDropped();
    // Asks the window's probe to open a video, or to let go of it.
    void videoProbeWanted(const QUrl &file);
    void videoProbeDropped();
    // The window shows the view (a file name of the external bundle) for the file. A view
    // on show stays until then.
    void showMedium(const QString &view, const QUrl &file);
    // The medium on show has ended: the window goes back to the state's screen.
    void mediumEnded();
    // A maker's medium failed its check (the window prepares its notice).
    void signatureRefused(const QString &error);

private:
    enum class Step { None, Check, Picture, Video };

    void prepare(const QString &file, bool video);
    void finishPreparation(bool ok, const QString &reason);
    void dropPreparation(const char *why, bool pictureFollows = false);
    void setStep(Step step);
    // Ends the open medium: bits cleared, mediumEnded() when asked. False if none was open.
    bool closeOpenMedium(bool handBack);
    void reportNothingShown();
    void setVideoBit(bool on);
    void setImageBit(bool on);

    Step m_step = Step::None;
    QString m_pendingFile;
    bool m_pendingVideo = false;

    Kind m_openKind = Kind::None;
    QString m_openFile;

    // What this display last reported of the two medium bits.
    bool m_videoBit = false;
    bool m_imageBit = false;

    MediaFilesController *m_media = nullptr;
};

#endif // MEDIAPLAYBACKCONTROLLER_H
