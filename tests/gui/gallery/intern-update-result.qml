import QtQuick 2.15

InternScreenSheet { file: "UpdateApplicationView.qml"; session: false }
