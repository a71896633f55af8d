#include "simparameters.h"

namespace Kx30Sim {

namespace {

QByteArray b(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(char(v & 0xFF));
    return out;
}

// Seconds as the four big-endian bytes of an operating-hours counter.
QByteArray hours(quint32 h)
{
    const quint32 s = h * 3600u + 1234u;
    return b({int(s >> 24), int(s >> 16), int(s >> 8), int(s)});
}

QByteArray text(const char *t, int width)
{
    QByteArray f(t);
    f = f.left(width);
    f.append(QByteArray(width - f.size(), '\0'));
    return f;
}

QByteArray minutes(int h, int m)
{
    const int v = h * 60 + m;
    return b({v >> 8, v & 0xFF});
}

} // namespace

QList<QPair<quint16, QByteArray>> serviceMenuParameters()
{
    QList<QPair<quint16, QByteArray>> p = {
        {1, hours(1523)},                 // total operating hours
        {2, hours(412)},                  // low-pressure lamps
        {3, hours(388)},                  // face tanners
        {18, b({0x00, 0x01, 0xE2, 0x40})}, // serial number 123456
        {22, hours(97)},                  // shoulder tanners
        {23, b({0x00, 0x16, 0x12, 0x25})}, // 16 December 2025
        {24, b({0x14, 0x35, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00})},
        {26, hours(260)},                 // air condition
        {32, b({3})},                     // fan run-on 3 min
        {35, b({24})},                    // desired cabin 24 °C
        {40, b({6})}, {41, b({5})},       // bass, treble
        {42, b({40})}, {43, b({70})},     // standby volume, voice guide volume
        {45, b({4})},                     // four studio channels
        {46, b({1})},                     // pulse control
        {49, b({25})},                    // emergency switch-off 25 min
        {53, b({0x00, 0x3C})},            // effect lighting 60 min
        {54, b({3})},                     // cabin number
        {58, b({0x03, 0x20})},            // 800 h
        {59, b({0x01, 0xF4})},            // 500 h
        {60, b({0x00, 0xC8})},            // 200 h
        {77, b({0x01, 0x2C})},            // 300 h
        // Online list: main control, internal display, audio controller.
        {96, b({9, 0, 0, 0x00, 0x2A, 0, 3, 14, 0,
                201, 0, 0, 0x17, 0x1F, 0, 1, 2, 0,
                243, 0, 0, 0x00, 0x63, 0, 2, 0, 0})},
        {108, b({80})}, {109, b({75})}, {110, b({65})},
        {123, b({45})}, {124, b({20})}, {125, b({28})},
        {135, b({0})},                    // no mist program running
        {138, b({8})},
        {144, b({15})},                   // 30 s
        {145, b({60})},
        {155, b({70})},
        {159, b({0x00, 0x00, 0x30, 0x39})},
        {160, b({2, 4})},                 // V2.4
        {177, b({55})},
        {212, hours(150)},
        {213, b({0x7F, 0xFF, 0xFF, 0xFF})}, // type B not counted
        {218, b({1})}, {219, b({3})}, {220, b({1})}, {221, b({2})},
        {223, b({0xFE})}, {224, b({0x02})}, // -2, +2
        {225, b({0x00, 0x04})},           // cleaning confirmation
        {241, minutes(8, 0)}, {242, minutes(22, 0)}, {243, minutes(8, 0)}, {244, minutes(22, 0)},
        {245, minutes(8, 0)}, {246, minutes(22, 0)}, {247, minutes(8, 0)}, {248, minutes(22, 0)},
        {249, minutes(8, 0)}, {250, minutes(23, 0)}, {251, minutes(9, 30)}, {252, minutes(23, 0)},
        {253, minutes(10, 0)}, {254, minutes(20, 0)},
        {259, b({1})},
        {269, b({0})},
        {275, b({0x00, 0x7B})}, {276, b({0x01, 0xC8})}, {277, b({0x00, 0x59})},
        {295, b({120})}, {296, b({200})}, {297, b({255})}, {298, b({30})}, {299, b({180})}, {300, b({255})},
        {308, b({2})},                    // 60 %
        {310, b({0x00, 0x05})},
        {312, b({0xFF, 0xFF, 0xFF, 0xFF})}, // no NFC card group yet
        {326, text("KX30 Cabin 3", 18)},
        {344, text("KX30", 9)},
        {345, text("KX30 Cabin 3", 18)},
        {360, hours(120)},
        {376, b({1})},                    // DHCP on
        {377, b({192, 168, 1, 50})}, {378, b({255, 255, 255, 0})}, {379, b({192, 168, 1, 1})},
        {380, b({192, 168, 1, 1})}, {381, b({8, 8, 8, 8})},
        {382, b({2})},
        {383, b({192, 168, 1, 73})}, {384, b({255, 255, 255, 0})}, {385, b({192, 168, 1, 1})},
        {386, b({192, 168, 1, 1})}, {387, b({0, 0, 0, 0})},
        {388, b({1})}, {389, b({2})},
        {390, b({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E})},
        {391, hours(45)}, {392, hours(61)},
        {394, b({0x00, 0x64})},
        {398, b({0xFF})}, {399, b({0x00})}, {400, b({0x01})},
        {401, b({0x02})}, {402, b({0x00})}, {403, b({0xFE})},
        {404, b({5})},                    // key-tone volume, 0 to 10
        {405, b({0x01, 0x90})},
        {413, b({0x03})}, {414, b({0x01})},
        {415, b({0x00, 0x00})}, {416, b({0x00, 0x00})},
        {423, b({0x04, 0xD2})},           // update code 1234
        {429, b({5})}, {430, b({10})},
        {472, b({0x00})},                 // factory operation neither enabled nor active
    };
    // The program table: 19 bytes, byte 18 the preselected program (141 SENSITIVE).
    QByteArray programs(19, '\0');
    for (int i = 0; i < 18; ++i)
        programs[i] = char(0x10 + i);
    programs[18] = char(141);
    p.append(qMakePair(quint16(294), programs));
    return p;
}

QList<QPair<quint16, QByteArray>> applyParameterWrite(quint16 number, const QByteArray &value,
                                                      const QByteArray &current310)
{
    if (number == 25 && value.size() >= 6) {
        // [00, minute, hour, day, month, year], each BCD: the clock and the date.
        return {{23, b({0x00, quint8(value[3]), quint8(value[4]), quint8(value[5])})},
                {24, b({quint8(value[2]), quint8(value[1]), 0, 0, 0, 0, 0, 0, 0})}};
    }
    if (number == 315 && value.size() >= 1) {
        // Colour program step: 0x82 next, 0x83 previous, within 1 to 20.
        int program = current310.size() >= 2 ? ((quint8(current310[0]) << 8) | quint8(current310[1])) : 1;
        program += quint8(value[0]) == 0x82 ? 1 : (quint8(value[0]) == 0x83 ? -1 : 0);
        program = program < 1 ? 20 : (program > 20 ? 1 : program);
        return {{310, b({program >> 8, program & 0xFF})}};
    }
    if (number == 135 && value.size() >= 1)
        return {{135, value.left(1)}};
    return {{number, value}};
}

} // namespace Kx30Sim
