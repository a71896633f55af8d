import QtQuick 2.15

InternScreenSheet { file: "CooldownView.qml"; session: false; reports: [[0x20, [0x4E, 0, 0, 0, 0, 0xB4, 0, 0, 0, 0, 0x01]]] }
