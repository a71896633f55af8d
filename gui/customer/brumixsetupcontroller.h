/*
 * Offers the mist intensity to QML as a read-only byte, with an invokable that requests another
 * one and a private slot that takes in the cache's reports.
 */
#ifndef BRUMIXSETUPCONTROLLER_H
#define BRUMIXSETUPCONTROLLER_H

#include <QObject>

#include "enumproviderclass.h"

// Spray mist intensity of the mist screen.
class BrumixSetupController : public QObject
{
    Q_OBJECT
    Q_PROPERTY(uchar brumixIntensity READ brumixIntensity NOTIFY brumixIntensityChanged)

public:
    explicit BrumixSetupController(QObject *parent = nullptr);

    uchar brumixIntensity() const { return m_brumixIntensity; }

    Q_INVOKABLE void setBrumixIntensity(EnumProviderClass::BrumixIntensity brumixIntensity);

signals:
    void brumixIntensityChanged();

private slots:
    void onBrumixIntensityChanged(EnumProviderClass::BrumixIntensity currentBrumixIntensity);

private:
    // Low byte of the enum number, taken from the cache at construction.
    uchar m_brumixIntensity;
};

#endif // BRUMIXSETUPCONTROLLER_H
