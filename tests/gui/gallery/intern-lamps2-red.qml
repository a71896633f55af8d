import QtQuick 2.15

InternScreenSheet { file: "LampsSetup2RedLedView.qml" }
