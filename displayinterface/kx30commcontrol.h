#ifndef KX30COMMCONTROL_H
#define KX30COMMCONTROL_H

#include "kx30displayinterface_global.h"
#include "kx30telegram.h"

#include <QByteArray>
#include <QMap>
#include <QObject>

#include <memory>

namespace Kx30Link {
class DropWatch;
class LogLimiter;
}
#include <QPointer>

class QUdpSocket;
class kx30CommLayer;
class kx30CommClient;

// Anything that takes telegrams to send down to the line.
class KX30DISPLAYINTERFACE_EXPORT Kx30TelegramLayerInterface
{
public:
    virtual ~Kx30TelegramLayerInterface();
    virtual void onTelegramToSend(kx30Telegram &telegram) = 0;
};

Q_DECLARE_INTERFACE(Kx30TelegramLayerInterface, "Kx30TelegramLayerInterface")

// The router: owns the serial layer thread and hands every received telegram to every
// registered comm client; telegrams from the clients go down to the layer. Lives in the
// thread that creates it (needs its event loop for the loopback sockets).
class KX30DISPLAYINTERFACE_EXPORT kx30CommControl : public QObject, public Kx30TelegramLayerInterface
{
    Q_OBJECT
    Q_INTERFACES(Kx30TelegramLayerInterface)

public:
    enum error {
        NoError = 0,
        LayerInitFailed = 1
    };

    // Opens the serial line and blocks until the main control's first transmission has
    // delivered the databyte marker; then starts the layer thread.
    explicit kx30CommControl(QObject *parent = nullptr);
    // Stops the layer thread (request, wake, wait) and deletes the layer and the socket.
    ~kx30CommControl() override;

    quint8 getDBM() const;

    bool registerCommClient(kx30CommClient &client);
    void unregisterCommClient(kx30CommClient &client);
    bool updateCommClient(kx30CommClient &client);
    void rebuildAdrList();

    // The address list last handed to the layer.
    QByteArray adrList() const;
    // True when port 8888 is bound (a failed bind is logged at critical level).
    bool isBound() const;
    // True when the layer initialised and its thread runs.
    bool isLayerRunning() const;
    // Longest wait for the layer thread to end in the destructor.
    void setStopTimeout(int msecs);
    kx30CommLayer *layer() const;

signals:
    void commError(error err);
    void telegramArrived(kx30Telegram &telegram);
    void adrListChanged(QByteArray &adrList);

public slots:
    void onTelegramToSend(kx30Telegram &telegram) override;
    bool onUpdateCommClient(kx30CommClient &client);
    bool onRegisterCommClient(kx30CommClient &client);
    void onUnregisterCommClient(kx30CommClient &client);
    void onTelegramReady();

private:
    void disconnectClient(kx30CommClient *client);

    kx30CommLayer *m_layer = nullptr;
    QUdpSocket *m_socket = nullptr;
    QMap<quint8, QByteArray> m_clients;
    QMap<quint8, QPointer<kx30CommClient>> m_clientObjects;
    QByteArray m_adrList;
    quint8 m_dbm = 0;
    bool m_bound = false;
    bool m_layerRunning = false;
    int m_stopTimeoutMs = 10000;
    std::unique_ptr<Kx30Link::DropWatch> m_drops;
    std::unique_ptr<Kx30Link::LogLimiter> m_foreignLog;
};

#endif // KX30COMMCONTROL_H
