import QtQuick 2.15

// The preselected session program with the Calvera's program names.
PsmPageShot {
    entry: "views"
    answers: [[294, [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 255]]]
    subPage: "qrc:/qml-psm/psm-subviews/SelectDefaultSessionProgramCalveraView.qml"
}
