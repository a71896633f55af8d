import QtQuick 2.15

// Four programs are a Tavoli's: the device model is Tavoli in every theme's column.
InternScreenSheet { file: "StartViewTavoli4Programs.qml"; session: false; model: 1; reports: [[0x21, [0x17, 1, 0, 0, 4]]] }
