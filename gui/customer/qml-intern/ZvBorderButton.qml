import QtQuick 2.15
import QtQuick.Controls 2.15

// Square menu button with a border and a centred icon. On a screen edge the face is
// pushed out by the border width, so the border there lies outside the screen. It fades
// in and out when its screen shows or hides it.
Button {
    id: root

    property bool active: false
    property alias buttonWidth: face.width
    property alias buttonHeight: face.height
    property string anchorSide: ""
    property string imageSource: ""
    property bool shadow: false
    property real shadowRadius: 25
    property real shadowSamples: 30
    property real shadowHorizontalOffset: 5
    property color buttonBackgroundColor: "transparent"
    property int fadeDuration: 200
    // The fade's own level: it leaves the button's opacity to its screen (a dimmed,
    // disabled button stays dimmed after fading in).
    property real fadeOpacity: 1.0

    readonly property int borderWidth: StyleController.borderButtonBorderWidthIntern

    implicitWidth: face.width
    implicitHeight: face.height
    padding: 0
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        opacity: root.fadeOpacity

        Image {
            anchors.centerIn: parent
            source: root.imageSource
            visible: root.imageSource !== ""
        }
    }

    background: Item {
        opacity: root.fadeOpacity

        Rectangle {
            visible: root.shadow
            x: face.x + root.shadowHorizontalOffset
            y: face.y + root.shadowHorizontalOffset
            width: face.width
            height: face.height
            radius: face.radius
            color: StyleController.buttonShadowColor
            opacity: 0.4
        }

        Rectangle {
            id: face

            width: 80
            height: 80
            x: root.anchorSide === "LEFT" ? -root.borderWidth : root.anchorSide === "RIGHT" ? root.borderWidth : 0
            y: root.anchorSide === "TOP" ? -root.borderWidth : root.anchorSide === "BOTTOM" ? root.borderWidth : 0
            radius: StyleController.borderButtonRadius
            border.width: root.borderWidth
            border.color: StyleController.borderButtonBorderStartColorIntern
            // A face colour of its own replaces the passive gradient.
            gradient: root.active ? activeGradient
                    : (root.buttonBackgroundColor.a > 0 ? undefined : passiveGradient)
            color: root.buttonBackgroundColor
        }

        Gradient {
            id: activeGradient
            GradientStop { position: 0.0; color: StyleController.borderButtonActiveStartColorIntern }
            GradientStop { position: 1.0; color: StyleController.borderButtonActiveEndColorIntern }
        }

        Gradient {
            id: passiveGradient
            GradientStop { position: 0.0; color: StyleController.borderButtonPassiveStartColorIntern }
            GradientStop { position: 1.0; color: StyleController.borderButtonPassiveEndColorIntern }
        }
    }

    // Hiding fades out before the button disappears; showing fades in.
    Behavior on visible {
        id: fade

        SequentialAnimation {
            NumberAnimation {
                target: root
                property: "fadeOpacity"
                to: 0
                duration: fade.targetValue ? 0 : root.fadeDuration
                easing.type: Easing.InQuad
            }
            PropertyAction {}
            NumberAnimation {
                target: root
                property: "fadeOpacity"
                to: 1
                duration: fade.targetValue ? root.fadeDuration : 0
                easing.type: Easing.InQuad
            }
        }
    }
}
