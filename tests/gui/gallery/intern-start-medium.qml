import QtQuick 2.15

InternScreenSheet { file: "StartView.qml"; session: false; reports: [[0x21, [0x17, 2, 0, 0, 3]]] }
