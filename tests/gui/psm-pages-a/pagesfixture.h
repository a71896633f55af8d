#ifndef PAGESFIXTURE_H
#define PAGESFIXTURE_H

// The service menu as a page sees it: the real data controller created by logging
// in, answers injected as 0x09 telegrams through the telegram manager, and the
// telegrams the GUI hands to the broker client recorded.

#include <QCoreApplication>
#include <QQmlEngine>
#include <QtTest>

#include "applicationcontroller.h"
#include "kx30telegrammanager.h"
#include "brumixaromacontrollerpsm.h"
#include "kalvorandfancontrollerpsm.h"
#include "operatinghourscontrollerpsm.h"
#include "psmdatacontroller.h"
#include "soundcontrollerpsm.h"
#include "viewsandoperationcontrollerpsm.h"
#include "psmtestsupport.h"

namespace pagestest {

using psmtest::bytes;

class ServiceMenu
{
public:
    // Once per test program: the singletons and the QML engine.
    static void initProgram(QObject* owner)
    {
        psmtest::registerTypes();
        decodertest::setDisplayType(1);
        Kx30TelegramManager::getInstance();
        decodertest::stopStartupTimer();
        auto* engine = new QQmlEngine(owner);
        ApplicationController::getInstance()->init(engine);
    }

    // Logs in, which creates a fresh data controller, and forgets what was sent so far.
    ServiceMenu()
    {
        Kx30TelegramManager::getInstance()->onPsmModeActiveChanged(true);
        out.sent.clear();
    }
    ~ServiceMenu()
    {
        Kx30TelegramManager::getInstance()->onPsmModeActiveChanged(false);
        ApplicationController::getInstance()->deletePsmDataController();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    PsmDataController* dc() const { return ApplicationController::getInstance()->psmDataController(); }

    void answer(quint16 number, const QByteArray& value)
    {
        decodertest::deliverMain(0x09, psmtest::answer(number, value));
    }

    QList<quint16> reads() const { return psmtest::reads(out); }
    // Reads of one paragraph only: while the event loop runs, the core's own
    // start-up requests go out as well.
    int readsOf(quint16 number) const { return psmtest::reads(out).count(number); }
    QList<QPair<quint16, QByteArray>> writes() const { return psmtest::writes(out); }
    QList<QPair<quint16, QByteArray>> resets() const { return psmtest::writes(out, 0xAA); }
    // Value bytes of the only write, as spaced hex; empty if there is not exactly one.
    QString onlyWrite(quint16 number) const
    {
        const auto w = writes();
        if (w.size() != 1 || w.first().first != number)
            return QString();
        return QString::fromLatin1(w.first().second.toHex(' '));
    }
    void clear() { out.sent.clear(); }

    decodertest::TelegramRecorder out;
};

} // namespace pagestest

#endif // PAGESFIXTURE_H
