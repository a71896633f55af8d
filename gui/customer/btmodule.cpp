/*
 * Follows the cache's Bluetooth pairing signal and offers it to QML as a flag, which is false
 * until a pairing is signalled.
 */
#include "btmodule.h"

#include <QDebug>

#include "customerlink.h"
#include "kx30logging.h"

using namespace CustomerLink;
using namespace Kx30Vocabulary;

BtModule::BtModule(QObject *parent)
    : QObject(parent)
    , m_btActive(false)
{
    connect(cache(), &ApplicationController::bluetoothPairedChanged, this,
            &BtModule::onBluetoothPairedChanged, Qt::DirectConnection);
}

void BtModule::onBluetoothPairedChanged(bool paired)
{
    // Logged before the comparison, so repeated reports appear in the log too.
    qCDebug(kx30Telegrams).noquote() << "bt modul: " + QString(paired ? QStringLiteral("true") : QStringLiteral("false"));
    if (paired == m_btActive)
        return;
    m_btActive = paired;
    emit btStateChanged();
}
