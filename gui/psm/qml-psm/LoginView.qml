import QtQuick 2.15
import "qrc:/translations"
import "psm-custom-helper-items"

// Code entry in front of the service menu. A matching code asks the main control for
// service mode; in every case the view then closes, and the main control's setup
// status opens the service menu. Without input the view closes after 30 s.
Item {
    id: root

    objectName: "loginView"

    property int loginTimeout: 30000
    property var keypadView: null
    readonly property alias loginTimer: loginTimer

    anchors.fill: parent

    function leave() {
        kx30TelegramManager.setIsPsmLoginView(false)
    }

    function acceptedValue(attributeKeyName, text) {
        // An unknown code opens nothing.
        var code = kx30TelegramManager.masterCode
        if (code !== "" && text === code)
            kx30TelegramManager.enterAndRefreshPsmMode()
        leave()
    }

    // Its own background: the root document may reset the window's colour after loading.
    Rectangle {
        anchors.fill: parent
        color: StyleController.backgroundColorPsm
    }

    PsmTopBar {
        id: topBar

        objectName: "loginTopBar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Math.round(getMainHeight() * 0.125)
        topBartext: TranslationStrings.home
        onBackButtonClicked: root.leave()
    }

    Item {
        id: content

        objectName: "loginContent"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: parent.bottom
    }

    Timer {
        id: loginTimer

        interval: root.loginTimeout
        repeat: false
        onTriggered: root.leave()
    }

    Component.onCompleted: {
        setBackgroundColor(StyleController.backgroundColorPsm)
        loginTimer.start()
        var component = Qt.createComponent("qrc:/qml-psm/psm-custom-helper-items/PsmHexKeypadView.qml")
        if (component.status === Component.Ready) {
            keypadView = component.createObject(content, {
                "objectName": "dynamicKeypadViewWithHex",
                "isInStackView": false,
                "inputTextFieldWidth": getMainWidth() * 0.225,
                "keypadHeaderText": TranslationStrings.enter_master_code,
                "infoText": TranslationStrings.enter_master_code,
                "inputMask": "HHHH;_",
                "masked": true
            })
            keypadView.okButtonClicked.connect(root.acceptedValue)
        } else if (component.status === Component.Loading) {
            console.log("could not create keypod in " + root.objectName)
        }
    }

    Component.onDestruction: {
        // Only while the flag is still ours: after a correct code the flag is already
        // cleared, and clearing it again would close the service menu that just opened.
        if (kx30TelegramManager.isPsmLoginView())
            kx30TelegramManager.setIsPsmLoginView(false)
        if (!kx30TelegramManager.isLoggedInPsm() && !kx30TelegramManager.isInternalDisplay())
            setBackgroundColor(StyleController.backgroundColorExtern)
    }
}
