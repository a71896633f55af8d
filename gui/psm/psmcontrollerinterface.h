#ifndef PSMCONTROLLERINTERFACE_H
#define PSMCONTROLLERINTERFACE_H

#include <QObject>

// Base of the service-menu page controllers and the device-assembly flags.
// No meta-object of its own: each subclass declares initView() Q_INVOKABLE,
// so QML finds it on the page's own meta-object.
class PsmControllerInterface : public QObject
{
public:
    explicit PsmControllerInterface(QObject* parent = nullptr)
        : QObject(parent)
    {
    }
    ~PsmControllerInterface() override = default;

    virtual void initView() = 0;
};

#endif // PSMCONTROLLERINTERFACE_H
