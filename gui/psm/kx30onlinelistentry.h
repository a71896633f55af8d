#ifndef KX30ONLINELISTENTRY_H
#define KX30ONLINELISTENTRY_H

#include <QList>
#include <QMetaType>

#include <cstdint>

// One node of the device bus as the main control lists it in its online list
// (9-byte records). The address is the bus address plus one.
typedef struct _kx30OnlineListEntry
{
    uint8_t address = 0;
    uint8_t rawByte1 = 0;
    uint8_t rawByte2 = 0;
    uint32_t softwareId = 0;
    uint8_t rawByte5 = 0;
    uint8_t versionMajor = 0;
    uint8_t versionMinor = 0;
    uint8_t rawByte8 = 0;
} kx30OnlineListEntry;

Q_DECLARE_METATYPE(kx30OnlineListEntry)
Q_DECLARE_METATYPE(QList<kx30OnlineListEntry>)

#endif // KX30ONLINELISTENTRY_H
