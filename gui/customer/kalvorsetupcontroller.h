/*
 * Declares the object through which QML shows and changes the climate level. Properties are
 * read-only and mirror the cache, while the invokable methods only send requests, so a changed
 * value comes back through the slots.
 */
#ifndef KALVORSETUPCONTROLLER_H
#define KALVORSETUPCONTROLLER_H

#include <QByteArray>
#include <QObject>
#include <QString>

// Climate (Kalvor) level of the climate screen.
class KalvorSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar kalvorValue READ kalvorValue NOTIFY kalvorValueChanged)
    Q_PROPERTY(uchar kalvorMinValue READ kalvorMinValue NOTIFY kalvorMinValueChanged)
    Q_PROPERTY(uchar kalvorMaxValue READ kalvorMaxValue NOTIFY kalvorMaxValueChanged)
    Q_PROPERTY(bool kalvorValid READ kalvorValid NOTIFY kalvorValidChanged)
    Q_PROPERTY(bool kalvorLocked READ kalvorLocked NOTIFY kalvorLockedChanged)

public:
    // Needs the cache and the telegram manager to be available, since it reads from the one and
    // connects to both.
    explicit KalvorSetupController(QObject *parent = nullptr);

    uchar kalvorValue() const { return m_kalvorValue; }
    uchar kalvorMinValue() const { return m_kalvorMinValue; }
    uchar kalvorMaxValue() const { return m_kalvorMaxValue; }
    bool kalvorValid() const { return m_kalvorValid; }
    bool kalvorLocked() const { return m_kalvorLocked; }

    // Requests an absolute level; kalvorValue keeps its old value until the level is reported.
    Q_INVOKABLE void setKalvorValue(uchar kalvorValue);
    Q_INVOKABLE void sendIncreaseKalvor();
    Q_INVOKABLE void sendDecreaseKalvor();

signals:
    void kalvorValueChanged();
    void kalvorMinValueChanged();
    void kalvorMaxValueChanged();
    void kalvorValidChanged();
    void kalvorLockedChanged();
    // Carries set and step requests alike: cmd is the telegram command, data the unit with its
    // value or step code.
    void sendTelegramKalvorValueChanged(uchar cmd, QByteArray data = QByteArray());
    // Every report of the climate level, changed or not, after kalvorValueChanged; level
    // is "kalvorValue". The slider goes back to the reported level with it.
    void levelReported(const QString &level);

private slots:
    void onKalvorValueChanged(uchar currentKalvorVal);
    void onKalvorMinValueChanged(uchar minValue);
    void onKalvorMaxValueChanged(uchar maxValue);
    void onKalvorValidChanged(bool valid);
    void onKalvorLockedChanged(bool locked);

private:
    // Declared in the order of the constructor's initializer list; all five are overwritten only
    // by the slots above.
    uchar m_kalvorValue;
    uchar m_kalvorMinValue;
    uchar m_kalvorMaxValue;
    bool m_kalvorValid;
    bool m_kalvorLocked;
};

#endif // KALVORSETUPCONTROLLER_H
