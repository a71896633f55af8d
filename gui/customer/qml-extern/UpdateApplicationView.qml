import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The result of a software update.
Item {
    id: screen

    width: getMainWidth()
    height: getMainHeight()

    Text {
        id: title

        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.1
        text: "UPDATE"
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 90
        font.bold: true
    }

    Text {
        objectName: "updateResult"
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: title.bottom
        anchors.topMargin: parent.height * 0.12
        width: parent.width * 0.85
        text: updateController.appUpdateState === EnumProviderClass.UPDATE_APPLICATION_SUCCEDED
              ? "Update procedure ended. Please remove the update medium and reset the device!"
              : "There was an error installing the update. Please reset the device!"
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 48
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
    }
}
