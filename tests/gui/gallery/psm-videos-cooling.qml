import QtQuick 2.15

// The cooling screen's media: the studio's own files, some with long names, one of them
// chosen, more than a page holds.
PsmPageShot {
    // Written before the page reads the card.
    readonly property bool cardFilled: harness.writeSystemFile("/media/sd_card/0042 Sommeraktion 2026 - Willkommen im Sonnenstudio am Marktplatz.mp4", "")
                                       && harness.writeSystemFile("/media/sd_card/0043 Abkühlphase mit Entspannungsmusik und Meeresrauschen (lang).mp4", "")
                                       && harness.writeSystemFile("/media/sd_card/0044_WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW.png", "")

    entry: "videos"
    answers: [[413, [0x01]], [414, [0x03]], [415, [0x00, 0x00]], [416, [0x00, 0x2B]]]
    subPage: "qrc:/qml-psm/psm-subviews/VideosAndPicturesCoolingScreenView.qml"
    subPageProperties: ({ objectName: "coolingMedia" })
}
