import QtQuick 2.15

// A row of large switch buttons of a setup screen, one per entry of `buttons`:
// { name, icon ([active picture, inactive picture]), active(), shown()
// (optional), click() (optional), pressedChanged(pressed) (optional) }.
SetupScreen {
    id: switchScreen

    property var buttons: []
    property int buttonWidth: 254
    property int buttonHeight: 168

    Row {
        anchors.centerIn: parent
        spacing: 24

        Repeater {
            model: switchScreen.buttons.length

            ZvMenuButton {
                readonly property var entry: switchScreen.buttons[index]

                objectName: entry.name
                width: switchScreen.buttonWidth
                height: switchScreen.buttonHeight
                anchorSide: "CENTER"
                active: entry.active()
                visible: entry.shown === undefined || entry.shown()
                imageSource: switchScreen.iconRoot + entry.icon[active ? 0 : 1]

                onClicked: {
                    if (entry.click !== undefined)
                        entry.click()
                }
                onPressedChanged: {
                    if (entry.pressedChanged !== undefined)
                        entry.pressedChanged(pressed)
                }
            }
        }
    }
}
