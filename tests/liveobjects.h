#ifndef KX30_TEST_LIVEOBJECTS_H
#define KX30_TEST_LIVEOBJECTS_H

// The QObjects alive in the process, counted through Qt's object hooks from the first
// call on (call it once before what is measured). Hooks installed before are still called.
#include <QAtomicInt>
#include <QtCore/private/qhooks_p.h>

namespace Kx30Test {

namespace LiveObjectsDetail {
inline QAtomicInt count;
inline QHooks::AddQObjectCallback previousAdd = nullptr;
inline QHooks::RemoveQObjectCallback previousRemove = nullptr;

inline void added(QObject *object)
{
    count.ref();
    if (previousAdd)
        previousAdd(object);
}

inline void removed(QObject *object)
{
    count.deref();
    if (previousRemove)
        previousRemove(object);
}
} // namespace LiveObjectsDetail

inline int liveObjectCount()
{
    using namespace LiveObjectsDetail;
    static const bool installed = [] {
        previousAdd = reinterpret_cast<QHooks::AddQObjectCallback>(qtHookData[QHooks::AddQObject]);
        previousRemove = reinterpret_cast<QHooks::RemoveQObjectCallback>(qtHookData[QHooks::RemoveQObject]);
        qtHookData[QHooks::AddQObject] = reinterpret_cast<quintptr>(&added);
        qtHookData[QHooks::RemoveQObject] = reinterpret_cast<quintptr>(&removed);
        return true;
    }();
    Q_UNUSED(installed)
    return count.loadRelaxed();
}

} // namespace Kx30Test

#endif // KX30_TEST_LIVEOBJECTS_H
