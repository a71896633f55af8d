#ifndef APPSTATE_H
#define APPSTATE_H

#include <QObject>
#include <QString>
#include <QTimer>

class QQmlEngine;

// The application state QML sees as "appState": which screen file the root documents
// show and whether the service mode screen is up.
//
// currentScreen is the screen of the device's state, set at once by the screen state
// machine (and by the root documents for their own screens). The root documents load
// what showScreen() hands them: the newest currentScreen of a burst of changes, once the
// event loop is free, and only when it is not the screen already shown. Reports that
// change the screen back to back (a main control in trouble, a fault on the line) would
// otherwise each build a whole screen, with none of them released before the event loop
// runs again. A change to or from a view of the selected medium is handed over at once.
class AppState : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentScreen READ currentScreen WRITE setCurrentScreen NOTIFY currentScreenChanged)
    Q_PROPERTY(QString shownScreen READ shownScreen NOTIFY showScreen)
    Q_PROPERTY(bool screenChangePending READ screenChangePending)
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

    // The screen last handed to the root documents.
    QString shownScreen() const { return m_shownScreen; }
    // A changed screen waits here until the event loop is free.
    bool screenChangePending() const { return m_showTimer.isActive(); }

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
    // Load file into the main loader now.
    void showScreen(const QString& file);
    void serviceModeStartedChanged();
    void stateScreenChanged();
    // The state machine entered a state with a screen of its own (its screen is set
    // already), also when the screen is the one of the state before.
    void stateScreenEntered();

private:
    void showNewestScreen();

    QString m_currentScreen;
    QString m_shownScreen;
    bool m_serviceModeStarted = false;
    QString m_stateScreen;
    bool m_stateShowsStart = false;
    QQmlEngine* m_engine = nullptr;
    QTimer m_showTimer;
};

#endif // APPSTATE_H
