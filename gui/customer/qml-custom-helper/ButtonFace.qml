import QtQuick 2.15

// The face shared by the text-and-icon buttons of both displays: a rounded, bordered
// gradient with an icon and a text placed around each other. The displays' buttons
// (ZvButton, CustomButton) set the colours of their theme family.
Item {
    id: root

    property bool active: false
    property real fontSize: 10
    property real letterSpacing: 0
    property real imageTopMargin: 0
    property real imageLeftMargin: 0
    property real imageRightMargin: 0
    property real imageBottomMargin: 0
    property real textLeftMargin: 0
    property real textRightMargin: 0
    property real textBottomMargin: 0
    property real textTopMargin: 0
    // The screen edge the face sits on; its corners there are square.
    property string anchorSide: ""
    property string imageAnchorSide: "CENTERIN"
    property url imageSource: ""
    property bool iconOnlyWhileActive: false
    property string buttonText: ""
    // What the label shows; the display's button passes buttonText through its own qsTr().
    property string shownText: buttonText
    property color textColor: "white"
    property string fontFamily: StyleController.font1
    property int fontWeight: Font.Bold

    property color activeStartColor
    property color activeEndColor
    property color passiveStartColor
    property color passiveEndColor
    property color borderColor
    property int borderWidth: 0
    property real radius: 0

    property alias buttonImage: icon
    property alias buttonLabel: label

    readonly property real gap: 20
    readonly property real inset: Math.max(6, radius / 2)

    Item {
        id: clipper

        anchors.fill: parent
        clip: root.anchorSide !== ""

        Rectangle {
            id: face

            x: root.anchorSide === "LEFT" ? -root.radius : 0
            y: root.anchorSide === "TOP" ? -root.radius : 0
            width: root.width + (root.anchorSide === "LEFT" || root.anchorSide === "RIGHT" ? root.radius : 0)
            height: root.height + (root.anchorSide === "TOP" || root.anchorSide === "BOTTOM" ? root.radius : 0)
            radius: root.radius
            border.width: root.borderWidth
            border.color: root.borderColor
            gradient: root.active ? activeGradient : passiveGradient
        }
    }

    Gradient {
        id: activeGradient
        GradientStop { position: 0.0; color: root.activeEndColor }
        GradientStop { position: 0.3; color: root.activeStartColor }
        GradientStop { position: 0.7; color: root.activeStartColor }
        GradientStop { position: 1.0; color: root.activeEndColor }
    }

    Gradient {
        id: passiveGradient
        GradientStop { position: 0.0; color: root.passiveStartColor }
        GradientStop { position: 0.6; color: root.passiveStartColor }
        GradientStop { position: 1.0; color: root.passiveEndColor }
    }

    Image {
        id: icon

        // Never larger than the room the face leaves it beside or below the text.
        readonly property real room: root.imageAnchorSide === "TOP" || root.imageAnchorSide === "BOTTOM"
            ? root.height - root.imageTopMargin - root.imageBottomMargin
              - (label.visible ? label.height + root.textTopMargin + root.textBottomMargin + 6 : 0)
            : root.height - root.imageTopMargin - root.imageBottomMargin

        visible: String(root.imageSource) !== "" && (!root.iconOnlyWhileActive || root.active)
        source: root.imageSource
        fillMode: Image.PreserveAspectFit
        height: Math.max(0, Math.min(implicitHeight, room))
        width: implicitHeight > 0 ? implicitWidth * height / implicitHeight : 0
        x: root.imageAnchorSide === "LEFT" ? root.imageLeftMargin
         : root.imageAnchorSide === "RIGHT" ? root.width - width - root.imageRightMargin
         : (root.width - width) / 2 + root.imageLeftMargin - root.imageRightMargin
        y: root.imageAnchorSide === "TOP" ? root.imageTopMargin
         : root.imageAnchorSide === "BOTTOM" ? label.y + label.height + root.imageTopMargin
         : (root.height - height) / 2 + root.imageTopMargin - root.imageBottomMargin
    }

    Text {
        id: label

        text: root.shownText
        textFormat: Text.PlainText
        visible: text !== ""
        color: root.textColor
        font.family: root.fontFamily
        font.weight: root.fontWeight
        font.pixelSize: Math.max(1, root.fontSize)
        font.letterSpacing: root.letterSpacing
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.max(1, Math.round(root.fontSize * 0.6))
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        horizontalAlignment: root.imageAnchorSide === "LEFT" ? Text.AlignLeft
                           : root.imageAnchorSide === "RIGHT" ? Text.AlignRight : Text.AlignHCenter
        x: root.imageAnchorSide === "LEFT" ? icon.x + icon.width + root.gap + root.textLeftMargin
         : root.imageAnchorSide === "BOTTOM" ? root.gap + root.textLeftMargin
         : root.textLeftMargin + root.inset
        // Long translations shrink to fit, and keep clear of the rounded edge.
        width: Math.max(0, (root.imageAnchorSide === "LEFT" ? root.width - x - root.inset
                          : root.imageAnchorSide === "RIGHT" ? icon.x - root.gap - root.inset
                          : root.imageAnchorSide === "BOTTOM" ? root.width - 2 * root.gap
                          : root.width - 2 * root.inset) - root.textLeftMargin - root.textRightMargin)
        y: root.imageAnchorSide === "TOP" ? root.height - height - root.textBottomMargin
         : root.imageAnchorSide === "BOTTOM" ? root.gap + root.textTopMargin
         : (root.height - height) / 2 + root.textTopMargin - root.textBottomMargin
    }
}
