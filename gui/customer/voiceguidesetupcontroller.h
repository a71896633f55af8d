#ifndef VOICEGUIDESETUPCONTROLLER_H
#define VOICEGUIDESETUPCONTROLLER_H

#include <QObject>

// Voice guide on/off of the voice-guide screen.
class VoiceGuideSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool voiceGuideState READ voiceGuideState WRITE setVoiceGuideState NOTIFY voiceGuideStateChanged)
    Q_PROPERTY(bool voiceGuideValid READ voiceGuideValid NOTIFY voiceGuideValidChanged)

public:
    explicit VoiceGuideSetupController(QObject *parent = nullptr);

    bool voiceGuideState() const { return m_voiceGuideState; }
    // Sends the request only; the state moves when the main control reports it.
    void setVoiceGuideState(bool voiceGuideState);
    bool voiceGuideValid() const { return m_voiceGuideValid; }

signals:
    void voiceGuideStateChanged();
    void voiceGuideValidChanged();

public slots:
    // Both store and emit on every report, so the screen re-reads even an equal state.
    void onVoiceGuideStateChanged(bool voiceGuideState);
    void onVoiceGuideValidChanged(bool voiceGuideValid);

private:
    bool m_voiceGuideState;
    bool m_voiceGuideValid;
};

#endif // VOICEGUIDESETUPCONTROLLER_H
