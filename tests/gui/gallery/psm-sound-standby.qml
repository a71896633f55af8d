import QtQuick 2.15

// The standby music source and its volume.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/AudioSourceStandbyView.qml"
}
