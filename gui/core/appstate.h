#ifndef APPSTATE_H
#define APPSTATE_H

#include <QObject>
#include <QString>

class QQmlEngine;

// The application state QML sees as "appState": which screen file the root
// documents load and whether the service mode screen is up.
class AppState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentScreen READ currentScreen WRITE setCurrentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(bool serviceModeStarted READ serviceModeStarted WRITE setServiceModeStarted NOTIFY serviceModeStartedChanged)
    // The screen of the state machine's current state. The window's own screens (a medium,
    // the comfort settings) take currentScreen for a while; this one stays, so that the
    // window can go back to what the device's state shows. Empty before the first state.
    Q_PROPERTY(QString stateScreen READ stateScreen WRITE setStateScreen NOTIFY stateScreenChanged)
    // True while that state is standby or a session: the display's start screen belongs to it.
    Q_PROPERTY(bool stateShowsStart READ stateShowsStart WRITE setStateShowsStart NOTIFY stateScreenChanged)

public:
    explicit AppState(QQmlEngine* engine, QObject* parent = nullptr);

    QString currentScreen() const { return m_currentScreen; }
    void setCurrentScreen(const QString& screen);

    bool serviceModeStarted() const { return m_serviceModeStarted; }
    void setServiceModeStarted(bool started);

    // Written by the state machine when it enters a state that has a screen.
    QString stateScreen() const { return m_stateScreen; }
    void setStateScreen(const QString& screen);
    bool stateShowsStart() const { return m_stateShowsStart; }
    void setStateShowsStart(bool start);

    // The root documents call this between unloading and loading a screen.
    Q_INVOKABLE void clearComponentCache();

signals:
    void currentScreenChanged();
    void serviceModeStartedChanged();
    void stateScreenChanged();

private:
    QString m_currentScreen;
    bool m_serviceModeStarted = false;
    QString m_stateScreen;
    bool m_stateShowsStart = false;
    QQmlEngine* m_engine = nullptr;
};

#endif // APPSTATE_H
