import QtQuick 2.15

InternScreenSheet { file: "StartViewCalvera.qml"; session: false; model: 5; reports: [[0x21, [0x17, 3, 0, 0, 4]]] }
