#ifndef KX30_QMLTESTSETUP_H
#define KX30_QMLTESTSETUP_H

// The set-up of the QML test programs (see tests/gui/qml/CMakeLists.txt): the context
// the screens expect, a capture of the telegrams and a message handler that fails a
// test on any QML warning or error.

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariantList>

class QQmlEngine;
class kx30Telegram;

// Seen from QML as the context property "harness"; it is also the root context's object,
// so the root functions that screens call unqualified land here.
class Kx30QmlHarness : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QVariantList sent READ sent NOTIFY sentChanged)
    Q_PROPERTY(QStringList calls READ calls NOTIFY callsChanged)
    Q_PROPERTY(bool internalDisplay READ internalDisplay CONSTANT)
    Q_PROPERTY(int mainWidth MEMBER m_mainWidth NOTIFY sizeChanged)
    Q_PROPERTY(int mainHeight MEMBER m_mainHeight NOTIFY sizeChanged)

public:
    Kx30QmlHarness(bool realControllers, bool internalDisplay, QObject *parent = nullptr);

    QVariantList sent() const { return m_sent; }
    QStringList calls() const { return m_calls; }
    bool internalDisplay() const { return m_internal; }

    Q_INVOKABLE void clearSent();
    Q_INVOKABLE void clearCalls();
    // A telegram from `sender` (0x08 is the main control) to this display.
    Q_INVOKABLE void inject(int sender, int command, const QVariantList &data);
    Q_INVOKABLE void setContextProperty(const QString &name, const QVariant &value);
    // Enters or leaves the service menu as the screen state machine does (the data
    // controller and its page controllers are created or deleted).
    Q_INVOKABLE void setServiceMenuActive(bool active);
    Q_INVOKABLE QString hex(const QVariantList &bytes) const;
    // Path of a small PNG in the test's temporary folder, e.g. a picture "on the SD card".
    Q_INVOKABLE QString samplePicturePath() const;
    // Path of a file that begins like a JPEG (its start marker) over bytes of no picture,
    // as a damaged card or a cut copy leaves it: its header reads, nothing decodes.
    Q_INVOKABLE QString undecodablePicturePath() const;
    // Path of a ten-second video in the test's temporary folder; empty when GStreamer's
    // gst-launch-1.0 is not there to make it.
    Q_INVOKABLE QString sampleVideoPath() const;
    // Keeps the picture of an item's grabToImage() result (which lives only as long as its
    // callback); imagePixel then gives its pixels as "#rrggbb", empty outside it.
    Q_INVOKABLE void keepGrab(QObject *grabResult);
    Q_INVOKABLE QString imagePixel(int x, int y) const;
    // Writes text to a platform path below the test's private KX30_SYSROOT (for example a
    // medium "/media/sd_card/0001clip.mp4"); refused without that root.
    Q_INVOKABLE bool writeSystemFile(const QString &absolutePath, const QString &text) const;
    // Makes the local server name unavailable (held is true: the test's temporary folder,
    // which holds the socket folder, is pointed at a place that is not there), so the next
    // server of that name cannot listen; or makes it available again.
    Q_INVOKABLE bool holdLocalName(const QString &name, bool held) const;

    // The root document's functions.
    Q_INVOKABLE void playTouchSound() { record(QStringLiteral("playTouchSound()")); }
    Q_INVOKABLE int getMainWidth() const { return m_mainWidth; }
    Q_INVOKABLE int getMainHeight() const { return m_mainHeight; }
    Q_INVOKABLE void showCurrentErrorPopup(bool show) { record(call("showCurrentErrorPopup", show)); }
    Q_INVOKABLE void openModalError2Popup(bool show) { record(call("openModalError2Popup", show)); }
    Q_INVOKABLE void showStartView() { record(QStringLiteral("showStartView()")); }
    Q_INVOKABLE void handleVideoplayingState(bool start) { record(call("handleVideoplayingState", start)); }
    Q_INVOKABLE void setBackgroundColor(const QVariant &color);
    Q_INVOKABLE void openModalNotice(const QString &iconSource, const QString &text)
    {
        record(QStringLiteral("openModalNotice(%1, %2)").arg(iconSource, text));
    }
    Q_INVOKABLE void closeModalNotice() { record(QStringLiteral("closeModalNotice()")); }

    void attach(QQmlEngine *engine);
    void captured(const kx30Telegram &telegram);

signals:
    void sentChanged();
    void callsChanged();
    void sizeChanged();

private:
    static QString call(const char *name, bool value);
    void record(const QString &call);

    QPointer<QQmlEngine> m_engine;
    QVariantList m_sent;
    QStringList m_calls;
    bool m_real;
    bool m_internal;
    int m_mainWidth;
    int m_mainHeight;
    QImage m_kept;
};

class Kx30QmlTestSetup : public QObject
{
    Q_OBJECT

public:
    Kx30QmlTestSetup(const QString &kind, const QString &display, int theme, const QString &testDir);
    // Warnings that came while no test function ran; they fail the program.
    static int strayWarnings();

    // The context a document expects (controllers or fakes, StyleController,
    // translationController, harness), without QtTest; the gallery's pictures use it.
    void prepareEngine(QQmlEngine *engine);
    Kx30QmlHarness *harness() const { return m_harness; }

public slots:
    void applicationAvailable();
    void qmlEngineAvailable(QQmlEngine *engine);
    void cleanupTestCase();

private:
    void prepareSystemRoot();
    void loadFakes(QQmlEngine *engine);

    bool m_real;
    bool m_internal;
    int m_theme;
    QString m_testDir;
    bool m_controllersBuilt = false;
    Kx30QmlHarness *m_harness = nullptr;
};

#endif // KX30_QMLTESTSETUP_H
