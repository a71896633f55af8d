#include "nfccontroller.h"

#include "applicationcontroller.h"

NfcController::NfcController(QObject* parent)
    : QObject(parent)
{
    connect(ApplicationController::getInstance(), &ApplicationController::nfcReadSuccesfully,
            this, &NfcController::onNfcRead, Qt::DirectConnection);
}

void NfcController::onNfcRead(bool readSuccessfully)
{
    // Every card read is announced, also one with the same result as before.
    m_nfcReadSuccessfully = readSuccessfully;
    emit nfcReadSuccessChanged();
}
