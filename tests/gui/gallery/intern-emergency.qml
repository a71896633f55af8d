import QtQuick 2.15

InternScreenSheet { file: "EmergencyView.qml"; session: false }
