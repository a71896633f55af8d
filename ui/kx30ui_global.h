/*
 * Picks export or import linkage for the library's public symbols.
 */
#ifndef KX30UI_GLOBAL_H
#define KX30UI_GLOBAL_H

#include <QtGlobal>

#if defined(KX30UI_LIBRARY)
#define KX30UI_EXPORT Q_DECL_EXPORT
#else
#define KX30UI_EXPORT Q_DECL_IMPORT
#endif

#endif // KX30UI_GLOBAL_H
