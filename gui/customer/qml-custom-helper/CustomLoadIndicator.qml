import QtQuick 2.15

// A USB stick with an arrow turning once per turnDuration; isActive(false) pauses the
// turn and isActive(true) resumes it.
Item {
    id: root

    signal isActive(bool isActive)

    property int turnDuration: 5000
    property alias running: turn.running
    property alias paused: turn.paused
    property alias arrow: arrowImage

    implicitWidth: 160
    implicitHeight: 160

    Image {
        anchors.centerIn: parent
        source: "qrc:/media-extern/icons/" + StyleController.iconSet + "usb_stick.png"
        fillMode: Image.PreserveAspectFit
    }

    Image {
        id: arrowImage

        anchors.centerIn: parent
        width: root.width
        height: root.height
        fillMode: Image.PreserveAspectFit
        sourceSize.width: width
        sourceSize.height: height
        source: "qrc:/media-extern/icons/" + StyleController.iconSet + "drehpfeil.svg"

        RotationAnimation on rotation {
            id: turn

            from: 0
            to: 360
            duration: root.turnDuration
            loops: Animation.Infinite
            running: true
        }
    }

    onIsActive: turn.paused = !isActive
}
