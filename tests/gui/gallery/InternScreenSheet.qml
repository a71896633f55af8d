import QtQuick 2.15

// An internal screen for the gallery, shown the way the display shows it: the reports of a
// session with music and every comfort unit arrive first (as the main control sends them),
// then the screen is built; `inner` opens a setup screen in the session menu.
Rectangle {
    id: sheet

    property string file: "MainMenuView.qml"
    property string inner: ""
    // Extra reports after the session's: [command, [bytes]] pairs.
    property var reports: []
    property bool session: true
    // Device model (paragraph 407, 0: leave) and customer variant (paragraph 161).
    property int model: 0
    property int variant: 0

    width: 800
    height: 480
    color: StyleController.backgroundColorIntern

    QtObject {
        id: bluetooth
        property bool btActive: true
    }

    function latin1(text) {
        var bytes = []
        for (var i = 0; i < text.length; ++i)
            bytes.push(text.charCodeAt(i))
        return bytes
    }
    function report(command, bytes) { harness.inject(0x08, command, bytes) }
    function unit(bytes) { report(0x21, bytes) }
    function paragraph(number, value) { report(0x09, [number & 0xFF, number >> 8].concat(value)) }

    function sessionReports() {
        // Session 'B', 12:34 left, graphical operation allowed.
        report(0x20, [0x42, 0, 0, 0xE2, 0x02, 0, 0, 0, 0, 0, 0x01])
        paragraph(98, [0, 0, 0x02, 0x33])           // air condition, climate, aroma, mist, voice guide
        paragraph(158, [0x0F])                      // every music source
        unit([0x00, 0x81, 0x00])                    // lamps on
        unit([0x0C, 8, 0x01, 1, 10, 0])             // body lamps
        unit([0x03, 6, 0x01, 0, 10, 0])             // face lamps
        unit([0x1D, 5, 0x01, 0, 10, 0])             // LED lamps
        unit([0x25, 4, 0x01, 0, 10, 0])             // active light
        unit([0x02, 3, 0x01, 0, 10, 0])             // face fan
        unit([0x01, 5, 0x01, 0, 10, 0])             // body fan
        unit([0x0F, 2, 0x01, 0, 5, 0])              // foot fan
        unit([0x05, 0x81, 0x01])                    // air condition on
        unit([0x06, 3, 0x01, 0, 6, 0])              // climate
        unit([0x08, 0x02, 0x01])                    // mist on the body
        unit([0x07, 0x81, 0x01])                    // aroma on
        unit([0x0D, 0x81, 0x01])                    // voice guide on
        unit([0x22, 0x80, 0x01])                    // voice control present
        unit([0x10, 0x32, 0x01])                    // loudness
        unit([0x11, 0x00, 0x01])                    // player valid, playing
        unit([0x1A, 0x02])                          // Bluetooth paired
        unit([0x1E, 0x90, 0x01, 0, 0].concat(latin1("Night Sky}Moonlight Serenade~")))
        unit([0x21, 0, 0, 0, 0].concat(latin1("Lounge")).concat([0]))
        var folders = ["Lounge", "Pop", "Classic", "Chill-out Evening Collection", "Jazz"]
        for (var i = 0; i < folders.length; ++i)
            harness.inject(0xF2, 0x32, [i, 0, 0].concat(latin1(folders[i])).concat([0, 0]))
    }

    Component.onCompleted: {
        harness.setContextProperty("btModule", bluetooth)
        if (model > 0)
            paragraph(407, [model])
        paragraph(161, [variant >> 8, variant & 0xFF])
        if (session)
            sessionReports()
        for (var i = 0; i < reports.length; ++i)
            report(reports[i][0], reports[i][1])
        loader.source = "qrc:/qml-intern/" + file
    }

    Loader {
        id: loader

        anchors.fill: parent
        onLoaded: {
            if (sheet.inner !== "" && item.showScreen)
                item.showScreen(sheet.inner, -1)
        }
    }
}
