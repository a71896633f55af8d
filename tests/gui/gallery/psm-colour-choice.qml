import QtQuick 2.15

// The colour choice of the lighting page.
PsmPageShot {
    entry: "lighting"
    answers: [[295, [40]]]
    subPage: "qrc:/qml-psm/psm-subviews/LightingColorChoiceView.qml"
    subPageProperties: ({ objectName: "dynamicPsmTumbler" })
}
