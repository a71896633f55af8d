import QtQuick 2.15

InternScreenSheet { file: "StartViewTavoli4Programs.qml"; session: false; reports: [[0x21, [0x17, 1, 0, 0, 4]]] }
