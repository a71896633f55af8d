import QtQuick 2.15

// The Bluetooth settings with a long device name (more rows than a page holds).
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/SoundBluetoothView.qml"
}
