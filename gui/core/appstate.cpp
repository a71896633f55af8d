#include "appstate.h"

#include <QQmlEngine>

AppState::AppState(QQmlEngine* engine, QObject* parent)
    : QObject(parent)
    , m_engine(engine)
{
}

void AppState::setCurrentScreen(const QString& screen)
{
    if (screen == m_currentScreen)
        return;
    m_currentScreen = screen;
    emit currentScreenChanged();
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
