#ifndef KX30UI_TOUCHCONTROLLER_H
#define KX30UI_TOUCHCONTROLLER_H

#include "kx30ui_global.h"

#include <QObject>
#include <QString>

namespace Kx30Ui {

// Keeps the touch chip's tuning values in touch_settings.ini and writes them into the
// chip's sysfs attributes.
class KX30UI_EXPORT TouchController : public QObject
{
    Q_OBJECT

public:
    static TouchController *getInstance();
    ~TouchController() override;

    // Applies gain, threshold and offset from the settings file, or creates the file with
    // the defaults (1, 14, 0). False when the file cannot be created.
    bool initialize();

    void setTouchGain(const uchar &value);
    void setTouchOffset(const uchar &value);
    void setTouchThreshold(const uchar &value);
    void setTouchFilterTouchUpcount(const uchar &value);
    void setTouchFilterTouchDowncount(const uchar &value);

    uchar getTouchGain() const;
    uchar getTouchOffset() const;
    uchar getTouchThreshold() const;
    uchar getTouchFilterTouchUpcount() const;
    uchar getTouchFilterTouchDowncount() const;

    QString touchSettingsfilePath();
    void writeSettingValueToFile(QString path, uchar value);

signals:
    void touchGainChanged();
    void touchThresholdChanged();
    void touchOffsetChanged();
    void touchFilterTouchUpcountChanged();
    void touchFilterTouchDowncountChanged();

private:
    TouchController();
    void storeAndApply(const QString &key, const QString &attribute, uchar value);

    uchar m_gain = 0;
    uchar m_offset = 0;
    uchar m_threshold = 0;
    uchar m_touchUpcount = 0;
    uchar m_touchDowncount = 0;
};

} // namespace Kx30Ui

#endif // KX30UI_TOUCHCONTROLLER_H
