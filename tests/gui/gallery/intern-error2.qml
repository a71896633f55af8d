import QtQuick 2.15

InternScreenSheet { file: "Error2View.qml"; session: false; reports: [[0x25, [0x01, 0x2D, 0x02, 0xBD]], [0x20, [0x53, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x11]]] }
