import QtQuick 2.15
import QtQuick.Controls 2.15

// Large centre button. On a screen edge a strip squares the corners on that side. A
// screen may put its own content item in place of the icon.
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

    implicitWidth: 80
    implicitHeight: 80
    padding: 0
    focusPolicy: Qt.NoFocus

    contentItem: Item {
        Image {
            anchors.centerIn: parent
            source: root.imageSource
            visible: root.imageSource !== ""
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

        Rectangle {
            id: face

            anchors.fill: parent
            radius: root.faceRadius
            border.width: StyleController.centerButtonBorderWidthIntern
            border.color: StyleController.centerButtonBorderStartColorIntern
            gradient: root.ownColour ? undefined : (root.active ? activeGradient : passiveGradient)
            color: root.active ? StyleController.centerButtonActiveStartColorIntern : root.buttonBackgroundColor
        }

        // Squares the corners on the screen edge.
        Rectangle {
            visible: root.anchorSide !== "" && root.anchorSide !== "CENTER"
            color: root.active ? StyleController.borderButtonActiveStartColor
                 : (root.ownColour ? root.buttonBackgroundColor : StyleController.centerButtonPassiveStartColorIntern)
            x: root.anchorSide === "RIGHT" ? parent.width - width : 0
            y: root.anchorSide === "BOTTOM" ? parent.height - height : 0
            width: root.anchorSide === "LEFT" || root.anchorSide === "RIGHT" ? root.faceRadius : parent.width
            height: root.anchorSide === "TOP" || root.anchorSide === "BOTTOM" ? root.faceRadius : parent.height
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
