#include "appstate.h"

#include <QQmlEngine>

namespace {

// The views of the selected medium. They take their file when they open, and the playing
// bits they report must follow a new selection or a stop at once; the selections that
// open and close them are coalesced on their own.
bool isMediaView(const QString& screen)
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
    emit currentScreenChanged();
    if (isMediaView(screen) || isMediaView(m_shownScreen)) {
        m_showTimer.stop();
        showNewestScreen();
    } else if (!m_showTimer.isActive()) {
        m_showTimer.start();
    }
}

void AppState::showNewestScreen()
{
    // A burst that ended on the screen already shown changes nothing.
    if (m_currentScreen == m_shownScreen)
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

void AppState::setStateScreen(const QString& screen)
{
    if (screen == m_stateScreen)
        return;
    m_stateScreen = screen;
    emit stateScreenChanged();
}

void AppState::setStateShowsStart(bool start)
{
    if (start == m_stateShowsStart)
        return;
    m_stateShowsStart = start;
    emit stateScreenChanged();
}

void AppState::clearComponentCache()
{
    if (m_engine)
        m_engine->clearComponentCache();
}
