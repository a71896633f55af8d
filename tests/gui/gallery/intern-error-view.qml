import QtQuick 2.15

InternScreenSheet { file: "ErrorView.qml"; session: false; reports: [[0x23, [0x05, 0x12]]] }
