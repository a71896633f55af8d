/*
 * Exposes six equipment flags as properties that bindings can read but not assign. Data flows one
 * way: a slot receives a flag, stores it if it differs and emits the matching notify signal, after
 * which bindings call the getter again. initView() starts the cycle by requesting the paragraph.
 */
#ifndef DEVICEASSEMBLYCONTROLLER_H
#define DEVICEASSEMBLYCONTROLLER_H

#include "psmcontrollerinterface.h"

// Equipment flags of the device for the internal session menu
// ("deviceAssemblyController"), fed from the function-flag paragraph.
class DeviceAssemblyController : public PsmControllerInterface
{
    Q_OBJECT
    Q_PROPERTY(bool airCondition READ airCondition NOTIFY airConditionChanged)
    Q_PROPERTY(bool kalvor READ kalvor NOTIFY kalvorChanged)
    Q_PROPERTY(bool aroma READ aroma NOTIFY aromaChanged)
    Q_PROPERTY(bool brumix READ brumix NOTIFY brumixChanged)
    Q_PROPERTY(bool voiceGuide READ voiceGuide NOTIFY voiceGuideChanged)
    Q_PROPERTY(bool voiceControl READ voiceControl NOTIFY voiceControlChanged)

public:
    explicit DeviceAssemblyController(QObject* parent = nullptr);

    bool airCondition() const { return m_airCondition; }
    bool kalvor() const { return m_kalvor; }
    bool aroma() const { return m_aroma; }
    bool brumix() const { return m_brumix; }
    bool voiceGuide() const { return m_voiceGuide; }
    bool voiceControl() const { return m_voiceControl; }

    // Returns once the request is handed over; the getters keep their previous values until the
    // slots are called.
    Q_INVOKABLE void initView() override;

signals:
    void airConditionChanged();
    void kalvorChanged();
    void aromaChanged();
    void brumixChanged();
    void voiceGuideChanged();
    void voiceControlChanged();

public slots:
    void onAirConditionChanged(bool airConditionExists);
    void onKalvorChanged(bool kalvorExists);
    void onAromaChanged(bool aromaExists);
    void onBrumixChanged(bool brumixExists);
    void onVoiceGuideChanged(bool voiceGuideExists);
    void onVoiceControlChanged(bool voiceControlExists);

private:
    // All flags start as false, so false means either "not fitted" or "not reported yet".
    bool m_airCondition = false;
    bool m_kalvor = false;
    bool m_aroma = false;
    bool m_brumix = false;
    bool m_voiceGuide = false;
    bool m_voiceControl = false;
};

#endif // DEVICEASSEMBLYCONTROLLER_H
