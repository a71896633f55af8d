import QtQuick 2.15

// The studio channels: control, number, channels and tone (more rows than a page holds).
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/SoundStudioChannelView.qml"
}
