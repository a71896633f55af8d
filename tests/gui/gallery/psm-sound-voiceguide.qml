import QtQuick 2.15

// The voice guide's switch, volumes and tone.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/SoundVoiceGuideView.qml"
}
