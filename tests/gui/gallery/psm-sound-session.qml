import QtQuick 2.15

// The session-start music source and its volume.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/AudioSourceSessionView.qml"
}
