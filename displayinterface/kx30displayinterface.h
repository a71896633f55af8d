#ifndef KX30DISPLAYINTERFACE_H
#define KX30DISPLAYINTERFACE_H

#include "kx30displayinterface_global.h"

// Library marker class; kept for binary compatibility, nothing creates it.
class KX30DISPLAYINTERFACE_EXPORT Kx30displayinterface
{
public:
    Kx30displayinterface();
};

#endif // KX30DISPLAYINTERFACE_H
