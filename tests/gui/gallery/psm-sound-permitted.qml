import QtQuick 2.15

// The permitted music sources of the sound page, switches and tone.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/AudioSourcePermittedView.qml"
}
