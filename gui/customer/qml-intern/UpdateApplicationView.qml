import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The display's software update has ended: what the customer or technician does next.
UpdatePanel {
    id: resultView

    objectName: "updateApplicationView"

    Text {
        objectName: "updateResultText"
        anchors.fill: parent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        text: updateController.appUpdateState === EnumProviderClass.UPDATE_APPLICATION_SUCCEDED
              ? "Update procedure ended. Please remove the update medium and reset the device!"
              : "There was an error installing the update. Please reset the device!"
        font.family: StyleController.font1
        font.pixelSize: 36
        color: resultView.textColor
    }
}
