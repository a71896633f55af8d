import QtQuick 2.15

InternScreenSheet { file: "MainMenuView.qml" }
