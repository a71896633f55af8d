import QtQuick 2.15

// "Sound" with its sources.
PsmPageShot {
    entry: "sound"
    answers: [[158, [0x07]], [218, [0x01]], [219, [0x02]], [46, [0x01]], [45, [0x04]]]
}
