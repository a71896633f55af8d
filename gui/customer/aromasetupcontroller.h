#ifndef AROMASETUPCONTROLLER_H
#define AROMASETUPCONTROLLER_H

#include <QObject>

// Aroma on/off of the aroma screen.
class AromaSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool aromaState READ aromaState WRITE setAromaState NOTIFY aromaStateChanged)

public:
    explicit AromaSetupController(QObject *parent = nullptr);

    bool aromaState() const { return m_aromaState; }
    // Sends the request only; the state moves when the main control reports it.
    void setAromaState(bool aromaState);

signals:
    void aromaStateChanged();

public slots:
    void onAromaStateChanged(bool aromaState);

private:
    bool m_aromaState;
};

#endif // AROMASETUPCONTROLLER_H
