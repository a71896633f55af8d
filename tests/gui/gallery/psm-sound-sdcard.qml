import QtQuick 2.15

// The SD-card music's volume and tone.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/SoundSdCardView.qml"
}
