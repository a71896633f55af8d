import QtQuick 2.15

// The preselected session program, MEDIUM marked.
PsmPageShot {
    entry: "views"
    answers: [[294, [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 141]]]
    subPage: "qrc:/qml-psm/psm-subviews/SelectDefaultSessionProgramView.qml"
}
