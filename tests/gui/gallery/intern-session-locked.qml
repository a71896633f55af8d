import QtQuick 2.15

InternScreenSheet { file: "MainMenuView.qml"; reports: [[0x20, [0x42, 0, 0, 0x58, 0x02, 0, 0, 0, 0, 0, 0]]] }
