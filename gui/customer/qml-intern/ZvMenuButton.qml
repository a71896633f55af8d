import QtQuick 2.15
import QtQuick.Controls 2.15

// Large centre button. On a screen edge its corners on that side are square. A screen
// may put its own content item in place of the icon.
Button {
    id: root

    property bool active: false
    property string anchorSide: ""
    property string imageSource: ""
    property bool shadow: false
    property real shadowRadius: 25
    property real shadowSamples: 30
    property real shadowHorizontalOffset: 5
    property color buttonBackgroundColor: "transparent"
    property int fadeDuration: 200

    readonly property real faceRadius: StyleController.centerButtonRadiusIntern
    readonly property bool ownColour: !root.active && root.buttonBackgroundColor.a > 0
    readonly property bool squared: anchorSide === "LEFT" || anchorSide === "RIGHT"
                                    || anchorSide === "TOP" || anchorSide === "BOTTOM"

    implicitWidth: 80
    implicitHeight: 80
    padding: 0
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        Image {
            id: icon

            // Centred, and shrunk to the face when it is larger.
            readonly property real room: Math.min(root.width, root.height) - 2 * StyleController.centerButtonBorderWidthIntern - 8
            anchors.centerIn: parent
            source: root.imageSource
            visible: root.imageSource !== ""
            fillMode: Image.PreserveAspectFit
            height: Math.max(0, Math.min(implicitHeight, room))
            width: implicitHeight > 0 ? Math.min(implicitWidth * height / implicitHeight, root.width - 8) : 0
        }
    }

    background: Item {
        Rectangle {
            visible: root.shadow
            x: root.shadowHorizontalOffset
            y: root.shadowHorizontalOffset
            width: parent.width
            height: parent.height
            radius: root.faceRadius
            color: StyleController.buttonShadowColor
            opacity: 0.3
        }

        // On a screen edge the rounded face reaches past that edge and is cut there,
        // so its corners on that side are square.
        Item {
            anchors.fill: parent
            clip: root.squared

            Rectangle {
                id: face

                x: root.anchorSide === "LEFT" ? -root.faceRadius : 0
                y: root.anchorSide === "TOP" ? -root.faceRadius : 0
                width: parent.width + (root.squared && (root.anchorSide === "LEFT" || root.anchorSide === "RIGHT") ? root.faceRadius : 0)
                height: parent.height + (root.squared && (root.anchorSide === "TOP" || root.anchorSide === "BOTTOM") ? root.faceRadius : 0)
                radius: root.faceRadius
                border.width: StyleController.centerButtonBorderWidthIntern
                border.color: StyleController.centerButtonBorderStartColorIntern
                gradient: root.ownColour ? undefined : (root.active ? activeGradient : passiveGradient)
                color: root.active ? StyleController.centerButtonActiveStartColorIntern : root.buttonBackgroundColor
            }
        }

        Gradient {
            id: activeGradient
            GradientStop { position: 0.0; color: StyleController.centerButtonActiveEndColorIntern }
            GradientStop { position: 0.3; color: StyleController.centerButtonActiveStartColorIntern }
            GradientStop { position: 0.7; color: StyleController.centerButtonActiveStartColorIntern }
            GradientStop { position: 1.0; color: StyleController.centerButtonActiveEndColorIntern }
        }

        Gradient {
            id: passiveGradient
            GradientStop { position: 0.0; color: StyleController.centerButtonPassiveEndColorIntern }
            GradientStop { position: 0.3; color: StyleController.centerButtonPassiveStartColorIntern }
            GradientStop { position: 0.7; color: StyleController.centerButtonPassiveStartColorIntern }
            GradientStop { position: 1.0; color: StyleController.centerButtonPassiveEndColorIntern }
        }
    }

    Behavior on visible {
        id: fade

        SequentialAnimation {
            NumberAnimation {
                target: root
                property: "opacity"
                to: 0
                duration: fade.targetValue ? 0 : root.fadeDuration
                easing.type: Easing.InQuad
            }
            PropertyAction {}
            NumberAnimation {
                target: root
                property: "opacity"
                to: 1
                duration: fade.targetValue ? root.fadeDuration : 0
                easing.type: Easing.InQuad
            }
        }
    }
}
