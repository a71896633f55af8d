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

public:
    explicit AppState(QQmlEngine* engine, QObject* parent = nullptr);

    QString currentScreen() const { return m_currentScreen; }
    void setCurrentScreen(const QString& screen);

    bool serviceModeStarted() const { return m_serviceModeStarted; }
    void setServiceModeStarted(bool started);

    // The root documents call this between unloading and loading a screen.
    Q_INVOKABLE void clearComponentCache();

signals:
    void currentScreenChanged();
    void serviceModeStartedChanged();

private:
    QString m_currentScreen;
    bool m_serviceModeStarted = false;
    QQmlEngine* m_engine = nullptr;
};

#endif // APPSTATE_H
