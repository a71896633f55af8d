import QtQuick 2.15

InternScreenSheet { file: "BootingView.qml"; session: false }
