import QtQuick 2.15

// The keypad for the number of studio channels, with its maximum in the info text.
PsmSoundShot {
    subPage: "qrc:/qml-psm/psm-subviews/SoundStudioChannelView.qml"
    onShown: {
        subPageItem.rows[1].open()
        typeKeys(page.currentItem, "12")
    }
}
