import QtQuick 2.15

// How the studio channels are chosen, as the sound page's studio-channel page opens it.
PsmPageShot {
    entry: "sound"
    answers: [[46, [2]]]
    subPage: "qrc:/qml-psm/psm-subviews/SelectStudioChannelControlView.qml"
}
