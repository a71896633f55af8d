/*
 * Defaults the constructor out of line, so this source file emits its symbol.
 */
#include "kx30displayinterface.h"

Kx30displayinterface::Kx30displayinterface() = default;
