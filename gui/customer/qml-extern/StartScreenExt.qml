import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"
import "../qml-custom-helper"

// The start screens of the external display and their device-not-ready copies. The named
// screen files set the variant: "default" (three programs), "tavoli4" (a UV-free program
// first), "calvera" (four branded programs) or "hestrel" (skin type and intensity). A
// device-not-ready copy shows the same and follows the confirmed choice, but offers no
// action except the logo's way to the service-menu login, and keeps the device-not-ready
// popup open while it is shown.
Item {
    id: screen

    property string variant: "default"
    property bool deviceNotReady: false
    // How long the hidden demo area must be held.
    property int demoHoldInterval: 3000

    // Confirmed program button (none when verifyState matches none) and the info text,
    // both set by layoutStep().
    property int activeProgram: -1
    property string infoText: startViewController.infoText

    // Device facts are asked through invokables; this counter makes bindings ask again
    // when the device reports change.
    property int deviceRevision: 0

    readonly property bool session: kx30TelegramManager.isTanningSession
    readonly property bool isHestrel: variant === "hestrel"
    readonly property bool velnixValid: (deviceRevision, deviceInfoController.velnixValid() === EnumProviderClass.VELNIX_IS_VALID)
    readonly property string iconFolder: "qrc:/media-extern/icons/" + StyleController.iconSet

    // Program buttons of each variant; the value is what the main control confirms.
    readonly property var programs: {
        var defaults = [
            { "value": EnumProviderClass.PROGRAM_SENSITIVE, "text": TranslationStrings.sensitive, "icon": "modus_sensitive.svg" },
            { "value": EnumProviderClass.PROGRAM_MEDIUM, "text": TranslationStrings.medium, "icon": "modus_medium.svg" },
            { "value": EnumProviderClass.PROGRAM_INTENSIVE, "text": TranslationStrings.intensive, "icon": "modus_intensive.svg" }
        ]
        if (variant === "calvera") {
            return [
                { "value": EnumProviderClass.PROGRAM_ROSALEN, "text": translationController.emptyString + qsTr("ROSALEN"), "icon": "" },
                { "value": EnumProviderClass.PROGRAM_CORVIDA, "text": translationController.emptyString + qsTr("CORVIDA"), "icon": "" },
                { "value": EnumProviderClass.PROGRAM_MELARI, "text": translationController.emptyString + qsTr("MELARI"), "icon": "" },
                { "value": EnumProviderClass.PROGRAM_BELMORA, "text": translationController.emptyString + qsTr("BELMORA"), "icon": "" }
            ]
        }
        if (variant === "tavoli4") {
            var four = [{ "value": 1, "text": "ROSALEN", "icon": "modus_rosalen.svg" }]
            for (var i = 0; i < defaults.length; ++i)
                four.push({ "value": defaults[i].value + 1, "text": defaults[i].text, "icon": defaults[i].icon })
            return four
        }
        if (variant === "hestrel")
            return []
        return defaults
    }

    // The logo of the top row.
    readonly property string logoImage: {
        deviceRevision
        if (isHestrel)
            return "Logo2.svg"
        if (variant !== "default")
            return "Logo1.svg"
        var gp = deviceInfoController.guiDeviceType()
        if (deviceNotReady) {
            if (gp === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_1)
                return "zerbit/Logo1.svg"
            return deviceInfoController.isTrevan() ? "trevan/Logo1.svg" : "Logo1.svg"
        }
        if (deviceInfoController.isTrevan())
            return gp === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_3 ? "trevan/Logo1.svg" : "zerbit/Logo1.svg"
        return "Logo1.svg"
    }

    // What the special bar under the programs offers on this device: "" (nothing),
    // "led" (Activating Light LED) or "kesta".
    readonly property string specialButtonKind: {
        deviceRevision
        if (variant !== "default" && variant !== "tavoli4")
            return ""
        if (deviceInfoController.isPellix() || (deviceNotReady && deviceInfoController.isTrevan()))
            return "led"
        if (deviceInfoController.isKesta())
            return "kesta"
        return ""
    }

    // Bluetooth is drawn active by the Bluetooth flag on the default and Hestrel start
    // screens, by the audio source elsewhere.
    readonly property bool bluetoothActive: (!deviceNotReady && (variant === "default" || isHestrel))
                                            ? comfortSetupController.bluetooth
                                            : comfortSetupController.audioSourceState === EnumProviderClass.COMFORTBLUETOOTH

    width: getMainWidth()
    height: getMainHeight()

    function uvRowTexts(level) {
        var selected = [TranslationStrings.e_selected_tanning_programme_with_low_uv,
                        TranslationStrings.e_selected_tanning_programme_with_medium_uv,
                        TranslationStrings.e_selected_tanning_programme_with_intensive_uv]
        var tanning = [TranslationStrings.e_tanning_with_low_uv,
                       TranslationStrings.e_tanning_with_medium_uv,
                       TranslationStrings.e_tanning_with_intensive_uv]
        return { "selected": selected[level - 1], "tanning": tanning[level - 1] }
    }

    // The info text of the default screen for a UV level 1 to 3, by device.
    function defaultInfoText(level) {
        var t = uvRowTexts(level)
        if (deviceInfoController.isPellix())
            return t.selected + "<br>" + TranslationStrings.e_blue_activating_light_intensifies_your_direct_tanning
        if (deviceInfoController.isTrevan())
            return t.tanning + "," + "<br>" + TranslationStrings.e_beauty_light_and_blue_activating
        if (deviceInfoController.isOlvek())
            return ""
        if (deviceInfoController.guiDeviceType() === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_1)
            return t.tanning + "." + "<br>" + TranslationStrings.e_beauty_light_will_care_your_skin
        return t.selected + "<br>" + TranslationStrings.e_beauty_light_will_care_your_skin
    }

    function calveraInfoText(state) {
        switch (state) {
        case 1: return translationController.emptyString + qsTr("UV-freie Hautpflege mit purem Beauty Light.<br>Für alle Hauttypen geeignet.")
        case 2: return translationController.emptyString + qsTr("Vitamin D-Aufbau mit gleichzeitiger Hautpflege.<br>Ohne direkt sichtbare Bräune.")
        case 3: return translationController.emptyString + qsTr("Bräune mit gleichzeitiger Beauty Light Hautpflege.<br>Direkt sichtbare Ergebnisse.")
        case 4: return translationController.emptyString + qsTr("Beauty Light pflegt die Haut zusätzlich<br>vor und nach der Besonnung.")
        }
        return ""
    }

    // Marks the confirmed program and sets the info text under the buttons.
    function layoutStep() {
        var state = startViewController.verifyState
        var text = ""
        if (variant === "calvera") {
            text = calveraInfoText(state)
        } else if (variant === "tavoli4") {
            if (state === 1)
                text = TranslationStrings.rosalen_level_0
            else if (state >= 2 && state <= 4) {
                var t = uvRowTexts(state - 1)
                text = t.selected + "<br>" + TranslationStrings.e_beauty_light_will_care_your_skin
            }
        } else if (state >= 1 && state <= 3) {
            text = defaultInfoText(state)
        }
        var active = -1
        for (var i = 0; i < programs.length; ++i) {
            if (programs[i].value === state)
                active = state
        }
        activeProgram = active
        infoText = text
    }

    function openLogin(closePopup) {
        if (session)
            return
        kx30TelegramManager.requestMasterCode()
        kx30TelegramManager.setIsPsmLoginView(true)
        if (closePopup)
            showCurrentErrorPopup(false)
    }

    function chooseProgram(value) {
        if (deviceNotReady)
            return
        startViewController.intensityMode = value
    }

    function chooseSkinLevel(level) {
        if (!deviceNotReady)
            startViewController.skinLevel = level
    }

    function chooseTanningLevel(level) {
        if (!deviceNotReady)
            startViewController.tanningLevel = level
    }

    function hestrelImage(name, active) {
        return iconFolder + deviceInfoController.customerVariantString + name + (active ? "_active" : "") + ".svg"
    }

    Component.onCompleted: {
        if (deviceNotReady)
            openModalError2Popup(true)
        if (variant === "default")
            kx30TelegramManager.requestLanguage()
        if (!isHestrel)
            layoutStep()
        kx30TelegramManager.requestFunctionalConfigTwoTelegram()
    }

    Component.onDestruction: {
        if (deviceNotReady)
            openModalError2Popup(false)
    }

    Connections {
        target: startViewController
        function onVerifyStateChanged() {
            if (!screen.isHestrel)
                screen.layoutStep()
        }
    }

    Connections {
        target: deviceInfoController
        function onDeviceTypeChanged() { screen.deviceRevision++ }
        function onCustomerVariantStringChanged() { screen.deviceRevision++ }
        function onVelnixValidChanged() { screen.deviceRevision++ }
        function onGuiDeviceTypeChanged() { screen.deviceRevision++ }
    }

    // After a session the display counts as idle again unless someone touches it.
    Connections {
        target: kx30TelegramManager
        enabled: screen.variant === "default" && !screen.deviceNotReady
        function onIsTanningSessionChanged() {
            if (!kx30TelegramManager.isTanningSession)
                restartUserOperationTimer()
        }
    }

    Timer {
        id: demoTimer

        objectName: "demoTimer"
        interval: screen.demoHoldInterval
        repeat: false
        onTriggered: kx30TelegramManager.startDemoMode()
    }

    // ---- top row
    CustomError2InfoButton {
        id: infoButton

        x: 40
        y: 30
        width: 90
        height: 90
    }

    CustomLogo {
        id: logo

        objectName: "startLogo"
        anchors.right: parent.right
        anchors.rightMargin: 40
        y: 24
        width: parent.width * 0.25
        height: parent.height * 0.13
        imageSource: screen.logoImage
        onClicked: {
            if (!screen.isHestrel)
                screen.openLogin(true)
        }
        onPressedAndHold: {
            if (screen.isHestrel)
                screen.openLogin(true)
        }
    }

    MouseArea {
        id: demoArea

        objectName: "demoArea"
        enabled: !screen.deviceNotReady
        anchors.right: logo.left
        anchors.rightMargin: 20
        anchors.verticalCenter: logo.verticalCenter
        width: parent.width * 0.15
        height: logo.height
        onPressed: demoTimer.restart()
        onReleased: demoTimer.stop()
        onCanceled: demoTimer.stop()
    }

    // ---- welcome line, or on Hestrel studios with Velnix the large logo
    Text {
        id: welcome

        objectName: "welcomeText"
        visible: !(screen.isHestrel && screen.velnixValid)
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.2
        width: parent.width * 0.9
        text: screen.variant === "calvera"
              ? translationController.emptyString + qsTr("Wie möchten Sie heute sonnen?")
              : TranslationStrings.how_would_you_like_tan_today
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1Light
        font.pixelSize: 46
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 20
        horizontalAlignment: Text.AlignHCenter
    }

    CustomLogo {
        id: velnixLogo

        objectName: "velnixLogo"
        visible: screen.isHestrel && screen.velnixValid
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.17
        width: parent.width * 0.36
        height: parent.height * 0.11
        imageSource: "Logo1.svg"
        onPressedAndHold: screen.openLogin(false)
    }

    // ---- program buttons
    Row {
        id: programRow

        objectName: "programRow"
        visible: !screen.isHestrel
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3
        spacing: parent.width * (screen.programs.length > 3 ? 0.025 : 0.03)
        opacity: screen.session ? 0.5 : 1.0

        // One type size for the whole row: the size at which its longest label fits.
        RowTypeSize {
            id: programType

            pixelSize: 30
            minimumPixelSize: 12
            texts: {
                var list = []
                for (var i = 0; i < programRow.children.length; ++i) {
                    if (programRow.children[i].shownLabel !== undefined)
                        list.push(programRow.children[i].shownLabel)
                }
                return list
            }
            room: {
                var least = -1
                for (var i = 0; i < programRow.children.length; ++i) {
                    var r = programRow.children[i].labelRoom
                    if (r !== undefined && (least < 0 || r < least))
                        least = r
                }
                return least
            }
        }

        Repeater {
            model: screen.programs

            delegate: CustomCenterButton {
                fontSize: programType.size
                objectName: "programButton" + modelData.value
                width: screen.programs.length > 3 ? screen.width * 0.215 : screen.width * 0.24
                height: screen.height * (modelData.icon === "" ? 0.2 : 0.3)
                imageSource: modelData.icon === "" ? "" : screen.iconFolder + modelData.icon
                buttonText: modelData.text
                active: screen.activeProgram === modelData.value
                onClicked: screen.chooseProgram(modelData.value)
            }
        }
    }

    // ---- Hestrel selectors, made only on Hestrel screens
    Loader {
        active: screen.isHestrel
        anchors.horizontalCenter: parent.horizontalCenter
        y: parent.height * 0.3

        sourceComponent: Component {
            Row {
                spacing: screen.width * 0.04
                opacity: screen.session ? 0.5 : 1.0

                // Both captions in one size, the one at which the longer fits.
                RowTypeSize {
                    id: captionType

                    pixelSize: 30
                    texts: [skinSelector.infoText, intensitySelector.infoText]
                    room: Math.min(skinSelector.captionRoom, intensitySelector.captionRoom)
                }

                CustomCenterButtonHestrelExt {
                    id: skinSelector

                    objectName: "skinSelector"
                    captionPixelSize: captionType.size
                    width: screen.width * 0.43
                    height: screen.height * 0.4
                    infoText: TranslationStrings.skinType
                    imageSource1: screen.hestrelImage("Hauttyp2", startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_1)
                    imageSource2: screen.hestrelImage("Hauttyp3", startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_2)
                    imageSource3: screen.hestrelImage("Hauttyp4", startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_3)
                    onButton1Clicked: screen.chooseSkinLevel(EnumProviderClass.SKIN_LEVEL_1)
                    onButton2Clicked: screen.chooseSkinLevel(EnumProviderClass.SKIN_LEVEL_2)
                    onButton3Clicked: screen.chooseSkinLevel(EnumProviderClass.SKIN_LEVEL_3)
                }

                CustomCenterButtonHestrelExt {
                    id: intensitySelector

                    objectName: "intensitySelector"
                    captionPixelSize: captionType.size
                    width: screen.width * 0.43
                    height: screen.height * 0.4
                    infoText: TranslationStrings.intensity
                    imageSource1: screen.hestrelImage("sanft", startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_1)
                    imageSource2: screen.hestrelImage("mittel", startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_2)
                    imageSource3: screen.hestrelImage("intensiv", startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_3)
                    onButton1Clicked: screen.chooseTanningLevel(EnumProviderClass.TAN_LEVEL_1)
                    onButton2Clicked: screen.chooseTanningLevel(EnumProviderClass.TAN_LEVEL_2)
                    onButton3Clicked: screen.chooseTanningLevel(EnumProviderClass.TAN_LEVEL_3)
                }
            }
        }
    }

    // ---- info text and special bar
    Text {
        id: info

        objectName: "infoText"
        visible: !screen.isHestrel
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: programRow.bottom
        anchors.topMargin: 16
        width: parent.width * 0.9
        height: parent.height * 0.1
        text: screen.infoText
        textFormat: Text.StyledText
        color: StyleController.backgroundFontColor
        font.family: StyleController.font1
        font.pixelSize: 28
        fontSizeMode: Text.Fit
        minimumPixelSize: 14
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
    }

    CustomCenterModelButton {
        id: specialButton

        objectName: "specialButton"
        visible: screen.specialButtonKind !== ""
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: info.bottom
        anchors.topMargin: 10
        width: parent.width * 0.5
        height: parent.height * 0.075
        buttonText: screen.specialButtonKind === "kesta" ? "KESTALUX" : "Activating Light LED"
        showInfoChar: screen.specialButtonKind === "kesta"
        isActive: screen.specialButtonKind === "led" && startViewController.pellixLedState
        onButtonClicked: {
            if (screen.deviceNotReady)
                return
            if (screen.specialButtonKind === "led")
                startViewController.setPellixLedState(!startViewController.pellixLedState)
            else if (screen.specialButtonKind === "kesta")
                kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.START_KESTA_VIDEO)
        }
    }

    // ---- bottom row
    Row {
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 30

        CustomBorderButton {
            objectName: "bluetoothButton"
            visible: comfortSetupController.hasBluetooth
            width: 150
            height: screen.height * 0.12
            iconSource: screen.iconFolder + "bluetooth.png"
            active: screen.bluetoothActive
            onButtonClicked: {
                if (!screen.deviceNotReady && !screen.session)
                    comfortSetupController.setBluetooth(true)
            }
        }

        CustomBorderButton {
            objectName: "comfortButton"
            width: screen.width * 0.42
            height: screen.height * 0.12
            iconSource: screen.iconFolder + "comfort_setup.svg"
            hasText: true
            buttonText: TranslationStrings.comfort_setup
            onButtonClicked: {
                if (screen.deviceNotReady || screen.session)
                    return
                appState.currentScreen = "ComfortSetupViewExt.qml"
                showCurrentErrorPopup(false)
            }
        }

        CustomBorderButton {
            objectName: "voiceControlButton"
            visible: comfortSetupController.hasVoiceControl
            width: 150
            height: screen.height * 0.12
            iconSource: screen.iconFolder + "voice_control.svg"
            active: comfortSetupController.voiceControlState
            onButtonClicked: {
                if (!screen.deviceNotReady && !screen.session)
                    comfortSetupController.setVoiceControlState(!comfortSetupController.voiceControlState)
            }
        }
    }
}
