import QtQuick 2.15
import "../psm-page-items"

// How the studio channels are chosen: BCD, decimal or pulse. The page reads the sound
// paragraphs again when it opens.
PsmOptionList {
    id: v

    objectName: "selectStudioChannelControlView"
    readonly property var c: soundControllerPsm

    headerText: translationController.emptyString + qsTr("Ansteuerung der Studiokanäle")
    // BCD 0, decimal 2, pulse 1.
    options: [ { name: "control_0", text: "BCD", value: 0 },
               { name: "control_2", text: translationController.emptyString + qsTr("Dezimal"), value: 2 },
               { name: "control_1", text: translationController.emptyString + qsTr("Puls"), value: 1 } ]
    current: v.c.channelControl
    answered: v.c.channelControlChanged
    onChosen: v.c.channelControl = value

    Component.onCompleted: v.c.initView()
}
