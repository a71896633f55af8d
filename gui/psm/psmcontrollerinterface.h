#ifndef PSMCONTROLLERINTERFACE_H
#define PSMCONTROLLERINTERFACE_H

#include <QObject>

// Base of the service-menu page controllers and the device-assembly flags.
// No meta-object of its own: each subclass declares initView() Q_INVOKABLE,
// so QML finds it on the page's own meta-object.
//
// How a page works: the data controller (its Qt parent) creates it, publishes it to
// QML and connects its decoded-value signals to the page's slots, which store and
// notify. initView() sends the page's reads (PsmParameterIo::requestParagraph).
// Writes never store: plain forms go through PsmParameterTable::writeValue, writeText,
// resetValue and writeStep, which check the paragraph's write form in the table; bits
// of the raw copies (98, 158, 225, 294, 413, 414, 472) through the data controller's
// write...() operations, which start from the last answer with the unconfirmed bits
// still pending on it and send nothing before the first answer; bits of 406 through the
// telegram manager's writeFunctionalConfigTwoBit, which keeps its pending bits alike.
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
