import QtQuick 2.15

InternScreenSheet { file: "StartView.qml"; session: false; model: 8; reports: [[0x21, [0x17, 3, 0, 0, 3]]] }
