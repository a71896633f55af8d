#include "appstate.h"

#include <QQmlEngine>

namespace {

// Views that take what they show once, when they open (the selected medium): choosing one
// again, even within a burst, opens it anew.
bool opensAnew(const QString& screen)
{
    return screen == QLatin1String("VideoPlayerView.qml") || screen == QLatin1String("AnimatedImageView.qml");
}

} // namespace

AppState::AppState(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
    m_showTimer.setSingleShot(true);
    m_showTimer.setInterval(0);
    connect(&m_showTimer, &QTimer::timeout, this, &AppState::showNewestScreen);
}

void AppState::setCurrentScreen(const QString& screen)
{
    if (screen == m_currentScreen)
        return;
    m_currentScreen = screen;
    m_openAnew = opensAnew(screen);
    if (!m_showTimer.isActive())
        m_showTimer.start();
    emit currentScreenChanged();
}

void AppState::showNewestScreen()
{
    const bool openAnew = m_openAnew;
    m_openAnew = false;
    // A burst that ended on the screen already shown changes nothing.
    if (m_currentScreen == m_shownScreen && !openAnew)
        return;
    m_shownScreen = m_currentScreen;
    emit showScreen(m_shownScreen);
}

void AppState::setServiceModeStarted(bool started)
{
    if (started == m_serviceModeStarted)
        return;
    m_serviceModeStarted = started;
    emit serviceModeStartedChanged();
}

void AppState::clearComponentCache()
{
    if (m_engine)
        m_engine->clearComponentCache();
}
