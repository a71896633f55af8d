#ifndef KX30CRC_H
#define KX30CRC_H

#include <QByteArray>
#include <QtGlobal>

#if defined(KX30_CRC_LIBRARY)
#  define KX30_CRC_EXPORT Q_DECL_EXPORT
#else
#  define KX30_CRC_EXPORT Q_DECL_IMPORT
#endif

// CRC-16 routines of the serial protocol. Both are bitwise, most significant bit first,
// start at 0xFFFF and use no final xor and no reflection. The QByteArray overloads take
// the array by non-const reference for compatibility with existing callers; they never
// modify it.

// CRC-16/CCITT-FALSE (polynomial 0x1021): telegrams and serial blocks.
KX30_CRC_EXPORT quint16 calculateCRC16(QByteArray &data);
KX30_CRC_EXPORT quint16 _calculateCRC16(unsigned char *data, unsigned int length);

// CRC-16/CMS (polynomial 0x8005).
KX30_CRC_EXPORT quint16 calculateConfigCRC16(QByteArray &data);
KX30_CRC_EXPORT quint16 _calculateConfigCRC16(unsigned char *data, unsigned int length);

#endif // KX30CRC_H
