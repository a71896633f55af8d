import QtQuick 2.15

InternScreenSheet { file: "StartViewHestrel.qml"; session: false; variant: 2; reports: [[0x21, [0x14, 0x12, 0x01]]] }
