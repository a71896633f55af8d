import QtQuick 2.15
import QtQuick.Controls 2.15

// The slider panel shared by both displays (ZvSlider, CustomSlider): icons at both ends,
// minus and plus buttons that repeat while held, and a track that snaps to whole steps
// on release. It never changes its value on the buttons: the screen decides.
Rectangle {
    id: root

    signal pressedDecreaseBtn()
    signal releasedDecreaseBtn()
    signal valueDecreased()
    signal valueIncreased()
    signal sliderMovedVal(real value)

    property bool isEnabled: true
    property alias sliderPressed: slider.pressed
    property alias fromValue: slider.from
    property alias toValue: slider.to
    property alias currentVal: slider.value
    property string decreaseImageSourcePath: ""
    property real decreaseImageLeftMargin: 0
    property bool decreaseImageCenterIn: false
    property real decreaceImageWidth: 0
    property string increaseImageSourcePath: ""
    property real increaseImageRightMargin: 0
    property bool increaseImageCenterIn: false
    property bool minusButtonDown: minusArea.pressed
    property alias decreaceImage: leftIcon
    property alias increaseImage: rightIcon
    property alias decreaseButton: minusButton
    property alias increaseButton: plusButton
    property alias slider: slider

    // How often a held button repeats, in milliseconds.
    property int repeatInterval: 400

    property color backgroundStartColor
    property color backgroundEndColor
    property color buttonStartColor
    property color buttonEndColor
    property real buttonRadius: 0
    property color signColor
    property color filledColor
    property color trackColor
    property color handleColor
    property string fontFamily: StyleController.font1

    implicitWidth: 700
    implicitHeight: 74
    gradient: Gradient {
        GradientStop { position: 0.0; color: root.backgroundStartColor }
        GradientStop { position: 1.0; color: root.backgroundEndColor }
    }

    Item {
        id: leftBox

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.decreaseImageSourcePath === "" ? 0
             : root.decreaseImageCenterIn ? root.decreaceImageWidth
             : root.decreaseImageLeftMargin + leftIcon.width + 10

        Image {
            id: leftIcon

            source: root.decreaseImageSourcePath
            visible: root.decreaseImageSourcePath !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: root.decreaseImageCenterIn ? (parent.width - width) / 2 : root.decreaseImageLeftMargin
        }
    }

    Rectangle {
        id: minusButton

        objectName: "sliderMinus"
        anchors.left: leftBox.right
        anchors.leftMargin: 10
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 54
        radius: root.buttonRadius
        opacity: enabled ? 1 : 0.3
        gradient: Gradient {
            GradientStop { position: 0.0; color: minusArea.pressed ? root.buttonEndColor : root.buttonStartColor }
            GradientStop { position: 1.0; color: minusArea.pressed ? root.buttonStartColor : root.buttonEndColor }
        }

        Text {
            anchors.centerIn: parent
            text: "-"
            color: root.signColor
            font.family: root.fontFamily
            font.pixelSize: 36
            font.bold: true
        }

        MouseArea {
            id: minusArea

            anchors.fill: parent
            onPressed: {
                root.valueDecreased()
                root.pressedDecreaseBtn()
            }
            onReleased: root.releasedDecreaseBtn()
        }

        // Runs exactly while the finger is down on the button.
        Timer {
            interval: root.repeatInterval
            repeat: true
            running: minusArea.containsPress
            onTriggered: root.valueDecreased()
        }
    }

    Item {
        id: rightBox

        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: root.increaseImageSourcePath === "" ? 0
             : root.increaseImageCenterIn ? rightIcon.width + 20
             : root.increaseImageRightMargin + rightIcon.width

        Image {
            id: rightIcon

            source: root.increaseImageSourcePath
            visible: root.increaseImageSourcePath !== ""
            anchors.verticalCenter: parent.verticalCenter
            x: root.increaseImageCenterIn ? (parent.width - width) / 2 : 0
        }
    }

    Rectangle {
        id: plusButton

        objectName: "sliderPlus"
        anchors.right: rightBox.left
        anchors.rightMargin: 15
        anchors.verticalCenter: parent.verticalCenter
        width: 52
        height: 54
        radius: root.buttonRadius
        opacity: enabled ? 1 : 0.3
        gradient: Gradient {
            GradientStop { position: 0.0; color: plusArea.pressed ? root.buttonEndColor : root.buttonStartColor }
            GradientStop { position: 1.0; color: plusArea.pressed ? root.buttonStartColor : root.buttonEndColor }
        }

        Text {
            anchors.centerIn: parent
            text: "+"
            color: root.signColor
            font.family: root.fontFamily
            font.pixelSize: 36
            font.bold: true
        }

        MouseArea {
            id: plusArea

            anchors.fill: parent
            onPressed: root.valueIncreased()
        }

        Timer {
            interval: root.repeatInterval
            repeat: true
            running: plusArea.containsPress
            onTriggered: root.valueIncreased()
        }
    }

    Slider {
        id: slider

        objectName: "sliderTrack"
        anchors.left: minusButton.right
        anchors.right: plusButton.left
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.verticalCenter: parent.verticalCenter
        height: 54
        enabled: root.isEnabled
        stepSize: 1
        snapMode: Slider.SnapOnRelease
        focusPolicy: Qt.NoFocus
        padding: 0

        background: Rectangle {
            x: slider.leftPadding
            y: (slider.height - height) / 2
            width: slider.availableWidth
            height: 12
            radius: 6
            color: root.trackColor

            Rectangle {
                width: slider.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: root.filledColor
            }
        }

        handle: Rectangle {
            x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
            y: (slider.height - height) / 2
            width: 8
            height: 39
            radius: 5
            color: root.handleColor
        }

        onMoved: root.sliderMovedVal(value)
    }
}
