// Test and benchmark probe for the GUI program, loaded into an unchanged kx30 as a Qt
// generic plugin (QT_QPA_GENERIC_PLUGINS=kx30probe:<server name>, QT_PLUGIN_PATH). It
// reaches the program's objects only the way QML does, through the root context's
// properties and the meta-object system, and answers one line per request on a local
// socket:
//   get <object>.<property>                    -> ok <value>
//   call <object>.<method> [int args...]       -> ok
//   screenat <file>                            -> ok <ms since epoch when shown> | ok none
//   getroot <property>                         -> ok <value of the root window's property>
//   frameat <file>                             -> ok <monotonic µs of the first frame drawn
//                                                 after the last change to file> | ok none
//   roundtrip <object>.<method> <int arg> <object>.<property> <timeout ms>
//                                              -> ok <microseconds> <new value> | err timeout
//   press <object>                             -> ok (left button down at the item's centre,
//                                                 as drawn: see below)
//   release                                    -> ok (that button up where it went down)
//   close                                      -> ok (then the window is closed, as a window
//                                                 manager closes it)
//   shown <object> [<property> <text>]         -> ok, once the window has drawn twice since
//                                                 the object was seen shown (visible, opacity
//                                                 above 0, an opened popup, a loaded image or
//                                                 loader; the property holding the text) and
//                                                 it still is | no <why not>
//   shownshot <file> <object> [<property> <text>]
//                                              -> as shown, and then the window's picture is
//                                                 saved to file (PNG) before anything changes
// A request that names an object "#name" waits while a new screen is still to be loaded,
// so that it reaches the screen the state names, not the one it replaces. A press aims
// only at what the window has drawn: at the first frame after the request (a frame runs
// every pending polish, which places the items of columns, rows and layouts), once the
// item exists and is visible; until then no event is sent and no answer given. A press on
// an item that a clipping parent cuts off is refused with an error. A client that gives up
// (disconnects) takes its press back.
#include <QDateTime>
#include <QElapsedTimer>
#include <QGenericPlugin>
#include <QGuiApplication>
#include <QHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMap>
#include <QMetaMethod>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>
#include <QScreen>
#include <QQmlListReference>
#include <QSet>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QWindow>

#include <time.h>

namespace {

class Probe : public QObject
{
    Q_OBJECT
public:
    explicit Probe(const QString &serverName)
    {
        m_server.setSocketOptions(QLocalServer::UserAccessOption);
        QLocalServer::removeServer(serverName);
        if (!m_server.listen(serverName))
            qWarning("kx30probe: cannot listen on %s", qPrintable(serverName));
        connect(&m_server, &QLocalServer::newConnection, this, &Probe::onNewConnection);
        // The screen changes are recorded from the moment the root document exists.
        m_attachTimer.setInterval(1);
        connect(&m_attachTimer, &QTimer::timeout, this, &Probe::attach);
        m_attachTimer.start();
        m_timeout.setSingleShot(true);
        connect(&m_timeout, &QTimer::timeout, this, [this] {
            if (m_pending)
                onTimeout();
        });
    }

public slots:
    void onScreenChanged()
    {
        if (!m_appState)
            return;
        const QString screen = m_appState->property("shownScreen").toString();
        if (!m_screenTimes.contains(screen))
            m_screenTimes.insert(screen, QDateTime::currentMSecsSinceEpoch());
        // The root document loads the new screen in its own handler of this signal; the
        // next frame the window draws is the first one that shows it.
        m_framePending = screen;
    }

    void onFrameSwapped()
    {
        ++m_framesSwapped;
        answerShownWaits();
        if (m_press.waiting)
            aimPress();
        if (m_framePending.isEmpty())
            return;
        timespec now;
        clock_gettime(CLOCK_MONOTONIC, &now);
        m_frameTimes.insert(m_framePending, qint64(now.tv_sec) * 1000000 + now.tv_nsec / 1000);
        m_framePending.clear();
    }

    void onWatchedChanged()
    {
        if (!m_pending)
            return;
        const qint64 us = m_roundTrip.nsecsElapsed() / 1000;
        const QString value = m_watchedObject ? text(m_watchedObject->property(m_watchedProperty)) : QString();
        finishRoundTrip(QStringLiteral("ok %1 %2").arg(us).arg(value));
    }

private slots:
    void onNewConnection()
    {
        while (QLocalSocket *socket = m_server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                if (m_press.socket == socket)
                    m_press = PendingPress();
                m_deferred.removeAll(socket);
            });
        }
    }

    void resumeDeferred()
    {
        const QList<QPointer<QLocalSocket>> deferred = m_deferred;
        m_deferred.clear();
        for (const QPointer<QLocalSocket> &socket : deferred) {
            if (socket)
                onReadyRead(socket);
        }
    }

    void attach()
    {
        QQmlEngine *engine = findEngine();
        if (!engine)
            return;
        m_engine = engine;
        m_attachTimer.stop();
        // A Qt Quick window's frame signal, by name: the probe does not link Qt Quick.
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (qmlEngine(window) == engine)
                connect(window, SIGNAL(frameSwapped()), this, SLOT(onFrameSwapped()));
        }
        m_appState = contextObject(QStringLiteral("appState"));
        if (m_appState) {
            // The screen the root document loads, not the state's newest choice, which it
            // takes over once the event loop is free.
            connect(m_appState, SIGNAL(showScreen(QString)), this, SLOT(onScreenChanged()));
            onScreenChanged();
        }
    }

    void onTimeout() { finishRoundTrip(QStringLiteral("err timeout")); }

private:
    QQmlEngine *findEngine() const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (QQmlEngine *engine = qmlEngine(window))
                return engine;
        }
        return nullptr;
    }

    static QObject *findNamed(QObject *object, const QString &name, QSet<QObject *> &seen)
    {
        if (!object || seen.contains(object))
            return nullptr;
        seen.insert(object);
        if (object->objectName() == name)
            return object;
        QList<QObject *> next = object->children();
        for (const char *list : {"contentItem", "children"}) {
            const QVariant v = object->property(list);
            if (QObject *single = v.value<QObject *>())
                next.append(single);
        }
        QQmlListReference visual(object, "children");
        for (int i = 0; visual.isValid() && i < visual.count(); ++i)
            next.append(visual.at(i));
        for (QObject *child : next) {
            if (QObject *found = findNamed(child, name, seen))
                return found;
        }
        return nullptr;
    }

    QObject *contextObject(const QString &name) const
    {
        if (!m_engine)
            return nullptr;
        // "#name": the first object of the windows' trees with that objectName; delegates
        // of a repeater are reached only through their visual parent.
        if (name.startsWith(QLatin1Char('#'))) {
            QSet<QObject *> seen;
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (QObject *found = findNamed(window, name.mid(1), seen))
                    return found;
            }
            return nullptr;
        }
        return m_engine->rootContext()->contextProperty(name).value<QObject *>();
    }

    bool resolve(const QString &path, QObject **object, QString *member) const
    {
        const int dot = path.indexOf(QLatin1Char('.'));
        if (dot <= 0)
            return false;
        *object = contextObject(path.left(dot));
        *member = path.mid(dot + 1);
        return *object != nullptr;
    }

    // Byte-sized numbers as numbers, not as characters.
    static QString text(const QVariant &value)
    {
        switch (value.userType()) {
        case QMetaType::UChar:
        case QMetaType::Char:
        case QMetaType::SChar:
            return QString::number(value.toInt());
        default:
            return value.toString();
        }
    }

    static bool invoke(QObject *object, const QString &method, const QStringList &args)
    {
        const QMetaObject *meta = object->metaObject();
        for (int i = 0; i < meta->methodCount(); ++i) {
            QMetaMethod m = meta->method(i);
            if (QString::fromLatin1(m.name()) != method || m.parameterCount() != args.size())
                continue;
            QVariant values[10];
            QGenericArgument generic[10];
            for (int a = 0; a < args.size() && a < 10; ++a) {
                values[a] = QVariant(args.at(a).toLongLong());
                if (!values[a].convert(m.parameterType(a)))
                    return false;
                generic[a] = QGenericArgument(m.parameterTypes().at(a).constData(), values[a].constData());
            }
            return m.invoke(object, Qt::DirectConnection, generic[0], generic[1], generic[2], generic[3],
                            generic[4], generic[5], generic[6], generic[7], generic[8], generic[9]);
        }
        return false;
    }

    void reply(QLocalSocket *socket, const QString &text)
    {
        if (socket) {
            socket->write(text.toUtf8() + '\n');
            socket->flush();
        }
    }

    void finishRoundTrip(const QString &text)
    {
        m_pending = false;
        m_timeout.stop();
        disconnect(m_watchConnection);
        reply(m_pendingSocket, text);
        m_pendingSocket = nullptr;
    }

    bool screenChangePending() const
    {
        return m_appState && m_appState->property("screenChangePending").toBool();
    }

    void onReadyRead(QLocalSocket *socket)
    {
        // One request at a time per client: the next line waits for a held press.
        while (m_press.socket != socket && !m_deferred.contains(socket) && socket->canReadLine()) {
            if (!m_engine)
                attach();
            // Only a whole line is looked at; it stays in the socket while it waits.
            QByteArray peeked(int(socket->bytesAvailable()), Qt::Uninitialized);
            peeked.truncate(int(socket->peek(peeked.data(), peeked.size())));
            const QByteArray next = peeked.left(peeked.indexOf('\n'));
            if (next.contains('#') && screenChangePending()) {
                // Looked at again once the event loop has run: the state's timer loads
                // the screen (or finds it shown already) when the loop is free.
                if (m_deferred.isEmpty())
                    QTimer::singleShot(0, this, &Probe::resumeDeferred);
                m_deferred.append(socket);
                return;
            }
            socket->readLine();
            const QString line = QString::fromUtf8(next).trimmed();
            const QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
            if (words.isEmpty())
                continue;
            handle(socket, words);
        }
    }

    // At a frame just drawn: the pending press's item where that frame shows it, or
    // another frame when the item is not there yet.
    void aimPress()
    {
        QWindow *window = engineWindow();
        QObject *item = screenChangePending() ? nullptr : contextObject(m_press.name);
        if (!window || !m_press.socket)
            return void(m_press = PendingPress());
        if (!item || !item->property("visible").toBool()) {
            QMetaObject::invokeMethod(window, "update");
            return;
        }
        // The item's centre in the window: its offsets summed up the visual parents.
        QPointF at(item->property("width").toReal() / 2, item->property("height").toReal() / 2);
        for (QObject *o = item; o; o = o->property("parent").value<QObject *>())
            at += QPointF(o->property("x").toReal(), o->property("y").toReal());
        m_press.waiting = false;
        // A finger hits only what is drawn: a centre that a clipping parent (a list scrolled
        // away from the item) cuts off is refused, never sent to whatever is drawn there.
        for (QObject *o = item->property("parent").value<QObject *>(); o; o = o->property("parent").value<QObject *>()) {
            if (!o->property("clip").toBool())
                continue;
            QPointF origin;
            for (QObject *p = o; p; p = p->property("parent").value<QObject *>())
                origin += QPointF(p->property("x").toReal(), p->property("y").toReal());
            const QRectF shown(origin, QSizeF(o->property("width").toReal(), o->property("height").toReal()));
            if (!shown.contains(at)) {
                const QPointer<QLocalSocket> socket = m_press.socket;
                const QString name = m_press.name;
                m_press = PendingPress();
                reply(socket, QStringLiteral("err %1 is not drawn: a clipping parent cuts it off").arg(name));
                if (socket)
                    QMetaObject::invokeMethod(this, [this, socket] { if (socket) onReadyRead(socket); }, Qt::QueuedConnection);
                return;
            }
        }
        // Out of the frame's own signal: the press may change the scene.
        const QPointer<QWindow> target = window;
        QMetaObject::invokeMethod(this, [this, target, at] {
            const QPointer<QLocalSocket> socket = m_press.socket;
            m_press = PendingPress();
            if (!socket || !target)
                return;
            m_pressWindow = target;
            m_pressAt = at;
            sendMouse(QEvent::MouseButtonPress, Qt::LeftButton);
            reply(socket, QStringLiteral("ok"));
            onReadyRead(socket);
        }, Qt::QueuedConnection);
    }

    void handle(QLocalSocket *socket, const QStringList &words)
    {
        const QString command = words.first();
        QObject *object = nullptr;
        QString member;
        if (command == QLatin1String("get") && words.size() == 2) {
            if (!resolve(words.at(1), &object, &member))
                return reply(socket, QStringLiteral("err no object"));
            const QVariant value = object->property(member.toLatin1());
            if (!value.isValid())
                return reply(socket, QStringLiteral("err no property"));
            return reply(socket, QStringLiteral("ok ") + text(value));
        }
        if (command == QLatin1String("call") && words.size() >= 2) {
            if (!resolve(words.at(1), &object, &member))
                return reply(socket, QStringLiteral("err no object"));
            return reply(socket, invoke(object, member, words.mid(2)) ? QStringLiteral("ok")
                                                                      : QStringLiteral("err call failed"));
        }
        if (command == QLatin1String("screenat") && words.size() == 2) {
            const auto it = m_screenTimes.constFind(words.at(1));
            return reply(socket, it == m_screenTimes.constEnd() ? QStringLiteral("ok none")
                                                                : QStringLiteral("ok %1").arg(*it));
        }
        if (command == QLatin1String("getroot") && words.size() == 2) {
            for (QWindow *window : QGuiApplication::topLevelWindows()) {
                if (m_engine && qmlEngine(window) == m_engine) {
                    const QVariant value = window->property(words.at(1).toLatin1());
                    if (value.isValid())
                        return reply(socket, QStringLiteral("ok ") + text(value));
                }
            }
            return reply(socket, QStringLiteral("err no property"));
        }
        if (command == QLatin1String("frameat") && words.size() == 2) {
            const auto it = m_frameTimes.constFind(words.at(1));
            return reply(socket, it == m_frameTimes.constEnd() ? QStringLiteral("ok none")
                                                               : QStringLiteral("ok %1").arg(*it));
        }
        if (command == QLatin1String("roundtrip") && words.size() == 5 && !m_pending) {
            QObject *target = nullptr;
            QString property;
            if (!resolve(words.at(1), &object, &member) || !resolve(words.at(3), &target, &property))
                return reply(socket, QStringLiteral("err no object"));
            const QMetaObject *meta = target->metaObject();
            const int index = meta->indexOfProperty(property.toLatin1());
            if (index < 0 || !meta->property(index).hasNotifySignal())
                return reply(socket, QStringLiteral("err no notifying property"));
            m_watchedObject = target;
            m_watchedProperty = property.toLatin1();
            m_watchConnection = QObject::connect(target, meta->property(index).notifySignal(), this,
                                                 metaObject()->method(metaObject()->indexOfSlot("onWatchedChanged()")));
            m_pending = true;
            m_pendingSocket = socket;
            // The member timer, so that finishing the round trip stops it: a static
            // single shot would fire into a later round trip and end it as timed out.
            m_timeout.start(words.at(4).toInt());
            m_roundTrip.start();
            if (!invoke(object, member, {words.at(2)}))
                finishRoundTrip(QStringLiteral("err call failed"));
            return;
        }
        if (command == QLatin1String("press") && words.size() == 2) {
            QWindow *window = engineWindow();
            if (!window)
                return reply(socket, QStringLiteral("err no window"));
            if (m_press.socket)
                return reply(socket, QStringLiteral("err press pending"));
            m_press.socket = socket;
            m_press.name = words.at(1);
            m_press.waiting = true;
            // The next frame, whether or not anything has changed.
            QMetaObject::invokeMethod(window, "update");
            return;
        }
        if (command == QLatin1String("release") && words.size() == 1) {
            if (!m_pressWindow)
                return reply(socket, QStringLiteral("err not pressed"));
            sendMouse(QEvent::MouseButtonRelease, Qt::NoButton);
            m_pressWindow = nullptr;
            return reply(socket, QStringLiteral("ok"));
        }
        if (command == QLatin1String("shown") && (words.size() == 2 || words.size() == 4))
            return handleShown(socket, words, QString());
        if (command == QLatin1String("shownshot") && (words.size() == 3 || words.size() == 5))
            return handleShown(socket, QStringList{words.at(0)} + words.mid(2), words.at(1));
        if (command == QLatin1String("close") && words.size() == 1) {
            QWindow *window = engineWindow();
            if (!window)
                return reply(socket, QStringLiteral("err no window"));
            reply(socket, QStringLiteral("ok"));
            // After the answer has left: the program may end with the window.
            QMetaObject::invokeMethod(window, [window] { window->close(); }, Qt::QueuedConnection);
            return;
        }
        reply(socket, QStringLiteral("err bad request"));
    }

    // Why the object is not shown as asked, or an empty text when it is.
    QString notShown(const QStringList &words) const
    {
        QObject *object = contextObject(words.at(1));
        if (!object)
            return QStringLiteral("no object %1").arg(words.at(1));
        const auto has = [object](const char *name) { return object->metaObject()->indexOfProperty(name) >= 0; };
        if (has("visible") && !object->property("visible").toBool())
            return QStringLiteral("%1 not visible").arg(words.at(1));
        if (has("opened") && !object->property("opened").toBool())
            return QStringLiteral("%1 not opened").arg(words.at(1));
        if (has("opacity") && object->property("opacity").toReal() <= 0)
            return QStringLiteral("%1 fully transparent").arg(words.at(1));
        // Image and Loader: Ready is 1.
        if (has("status") && object->property("status").toInt() != 1)
            return QStringLiteral("%1 not loaded (status %2)").arg(words.at(1)).arg(object->property("status").toInt());
        if (words.size() == 4) {
            const QString value = text(object->property(words.at(2).toLatin1()));
            if (!value.contains(words.at(3)))
                return QStringLiteral("%1.%2 is \"%3\", not with \"%4\"").arg(words.at(1), words.at(2), value.left(200), words.at(3));
        }
        return QString();
    }

    // A frame started before the request may still be on its way: the second one swapped
    // after the request was synchronised with what the request saw.
    void handleShown(QLocalSocket *socket, const QStringList &words, const QString &file)
    {
        const QString why = notShown(words);
        if (!why.isEmpty())
            return reply(socket, QStringLiteral("no ") + why);
        QWindow *window = engineWindow();
        if (!window)
            return reply(socket, QStringLiteral("no window"));
        const quint64 id = ++m_lastShownWait;
        m_shownWaits.insert(id, {QPointer<QLocalSocket>(socket), words, file, m_framesSwapped + 2});
        QTimer::singleShot(5000, this, [this, id] {
            const auto it = m_shownWaits.find(id);
            if (it == m_shownWaits.end())
                return;
            reply(it->socket, QStringLiteral("no frame drawn within 5 s"));
            m_shownWaits.erase(it);
        });
        QMetaObject::invokeMethod(window, "update");
    }

    void answerShownWaits()
    {
        for (auto it = m_shownWaits.begin(); it != m_shownWaits.end();) {
            if (m_framesSwapped < it->frame) {
                ++it;
                continue;
            }
            const QString again = notShown(it->words);
            QString answer = again.isEmpty() ? QStringLiteral("ok") : QStringLiteral("no ") + again;
            // Taken here, in the thread that changes what is shown: every frame drawn up to
            // now was made from what was just checked.
            if (again.isEmpty() && !it->file.isEmpty()) {
                QWindow *window = engineWindow();
                QScreen *screen = window ? window->screen() : nullptr;
                if (!screen || !screen->grabWindow(window->winId()).save(it->file, "PNG"))
                    answer = QStringLiteral("no picture written to %1").arg(it->file);
            }
            reply(it->socket, answer);
            it = m_shownWaits.erase(it);
        }
        if (!m_shownWaits.isEmpty()) {
            if (QWindow *window = engineWindow())
                QMetaObject::invokeMethod(window, "update");
        }
    }

    QWindow *engineWindow() const
    {
        for (QWindow *window : QGuiApplication::topLevelWindows()) {
            if (m_engine && qmlEngine(window) == m_engine)
                return window;
        }
        return nullptr;
    }

    void sendMouse(QEvent::Type type, Qt::MouseButtons buttons)
    {
        QMouseEvent event(type, m_pressAt, m_pressAt, m_pressWindow->mapToGlobal(m_pressAt.toPoint()),
                          Qt::LeftButton, buttons, Qt::NoModifier);
        QGuiApplication::sendEvent(m_pressWindow, &event);
    }

    QLocalServer m_server;
    QTimer m_attachTimer;
    QTimer m_timeout;
    QPointer<QQmlEngine> m_engine;
    QPointer<QObject> m_appState;
    QHash<QString, qint64> m_screenTimes;
    QHash<QString, qint64> m_frameTimes;
    QString m_framePending;
    QPointer<QWindow> m_pressWindow;
    QPointF m_pressAt;
    // Requests "shown" waiting for the window's frames (see handleShown).
    struct ShownWait
    {
        QPointer<QLocalSocket> socket;
        QStringList words;
        QString file; // the window's picture is saved here once it is shown
        quint64 frame; // answered once this many frames have been swapped
    };
    QMap<quint64, ShownWait> m_shownWaits;
    quint64 m_lastShownWait = 0;
    quint64 m_framesSwapped = 0;

    struct PendingPress
    {
        QPointer<QLocalSocket> socket;
        QString name;
        bool waiting = false; // for a frame
    };
    PendingPress m_press;
    QList<QPointer<QLocalSocket>> m_deferred;

    bool m_pending = false;
    QPointer<QLocalSocket> m_pendingSocket;
    QPointer<QObject> m_watchedObject;
    QByteArray m_watchedProperty;
    QMetaObject::Connection m_watchConnection;
    QElapsedTimer m_roundTrip;
};

} // namespace

class Kx30ProbePlugin : public QGenericPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "kx30probe.json")
public:
    QObject *create(const QString &key, const QString &serverName) override
    {
        if (key.compare(QLatin1String("kx30probe"), Qt::CaseInsensitive) != 0 || serverName.isEmpty())
            return nullptr;
        return new Probe(serverName);
    }
};

#include "kx30probe.moc"
