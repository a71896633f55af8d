#ifndef BTMODULE_H
#define BTMODULE_H

#include <QObject>

// Whether a Bluetooth device is paired with the cabin's audio.
class BtModule : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool btActive READ btActive NOTIFY btStateChanged)

public:
    explicit BtModule(QObject *parent = nullptr);

    bool btActive() const { return m_btActive; }

signals:
    void btStateChanged();

public slots:
    void onBluetoothPairedChanged(bool paired);

private:
    bool m_btActive;
};

#endif // BTMODULE_H
