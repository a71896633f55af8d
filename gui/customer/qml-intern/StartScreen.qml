import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0
import "../translations"
import "../qml-custom-helper"

// The standby screen of the internal display and its device-not-ready (error-2) copy, for
// every model and customer variant: the file names the state machine loads are thin
// wrappers that set `variant` and `error2`.
//   variant "default": info text and the three programs; "calvera": four programs of
//   their own; "tavoli4": the default with a fourth program in front; "hestrel": skin
//   type and tan level choosers instead of programs.
Item {
    id: startScreen

    property string variant: "default"
    property bool error2: false

    // Timers (tests shorten them).
    property int lampsOnRepeatInterval: 100
    property int effectLightHoldInterval: 3000
    property int demoHoldInterval: 3000

    property int verifyState: startViewController.verifyState
    onVerifyStateChanged: initLayout()

    readonly property bool isHestrel: variant === "hestrel"
    readonly property bool hasInfoText: !isHestrel
    readonly property string iconRoot: "qrc:/media-intern/icons/" + StyleController.iconSet

    // The programs of the row: label, icon, program value written and the confirmed
    // program that marks the button active.
    readonly property var programTable: {
        var empty = translationController.emptyString
        if (variant === "calvera")
            return [
                { key: "ROSALEN", label: "ROSALEN", icon: "", program: EnumProviderClass.PROGRAM_ROSALEN },
                { key: "CORVIDA", label: "CORVIDA", icon: "", program: EnumProviderClass.PROGRAM_CORVIDA },
                { key: "MELARI", label: "MELARI", icon: "", program: EnumProviderClass.PROGRAM_MELARI },
                { key: "BELMORA", label: "BELMORA", icon: "", program: EnumProviderClass.PROGRAM_BELMORA }
            ]
        var table = [
            { key: "SENSITIVE", label: TranslationStrings.sensitive, icon: "modus_sensitive.png",
              program: EnumProviderClass.PROGRAM_SENSITIVE },
            { key: "MEDIUM", label: TranslationStrings.medium, icon: "modus_medium.png",
              program: EnumProviderClass.PROGRAM_MEDIUM },
            { key: "INTENSIVE", label: TranslationStrings.intensive, icon: "modus_intensive.png",
              program: EnumProviderClass.PROGRAM_INTENSIVE }
        ]
        if (variant === "tavoli4") {
            // ROSALEN comes first and every program moves up by one.
            table.unshift({ key: "ROSALEN", label: "ROSALEN", icon: "modus_rosalen.svg", program: 0 })
            for (var i = 0; i < table.length; ++i)
                table[i].program = i + 1
        }
        return variant === "hestrel" ? [] : table
    }

    // Index of a program in the row, -1 for none.
    function programIndex(confirmed) {
        for (var i = 0; i < programTable.length; ++i) {
            if (programTable[i].program === confirmed)
                return i
        }
        return -1
    }

    readonly property int confirmedIndex: programIndex(verifyState)

    property bool programRowVisible: !deviceInfoController.isOlvek()
    // Asked through an invokable: taken again on every change report.
    property bool velnixValid: deviceInfoController.velnixValid() === EnumProviderClass.VELNIX_IS_VALID
    property string infoText: ""

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    // State of the program row: the confirmed program's key, or UNSELECTED.
    readonly property string rowState: confirmedIndex >= 0 ? programTable[confirmedIndex].key : "UNSELECTED"

    function programText(confirmed) {
        var t = TranslationStrings
        if (variant === "calvera") {
            switch (confirmed) {
            case EnumProviderClass.PROGRAM_ROSALEN:
                return translationController.emptyString + qsTr("UV-freie Hautpflege mit<br>purem Beauty Light. Für<br>alle Hauttypen geeignet.")
            case EnumProviderClass.PROGRAM_CORVIDA:
                return translationController.emptyString + qsTr("Vitamin D-Aufbau mit gleich zeitiger Hautpflege. Ohne direkt sichtbare Bräune.")
            case EnumProviderClass.PROGRAM_MELARI:
                return translationController.emptyString + qsTr("Bräune mit gleichzeitiger Beauty Light Hautpflege.<br>Direkt sichtbare Ergebnisse.")
            case EnumProviderClass.PROGRAM_BELMORA:
                return translationController.emptyString + qsTr("Beauty Light pflegt die Haut zusätzlich vor und nach der Besonnung.")
            default:
                return translationController.emptyString + qsTr("Herzlich Willkommen!<br> Wie möchten Sie heute sonnen?")
            }
        }
        var index = programIndex(confirmed)
        var key = index >= 0 ? programTable[index].key : "UNSELECTED"
        if (key === "ROSALEN")
            return t.rosalen_level_0
        if (key === "UNSELECTED") {
            if (deviceInfoController.isOlvek())
                return t.welcome + "<br>" + t.i_olvek_begin_your_tanning
            return t.welcome + "<br>" + t.how_would_you_like_tan_today
        }
        var plain = { SENSITIVE: t.i_sensitive_tanning, MEDIUM: t.i_medium_tanning,
                      INTENSIVE: t.i_intensive_tanning }[key]
        var withText = { SENSITIVE: t.i_sensitive_tanning_with, MEDIUM: t.i_medium_tanning_with,
                         INTENSIVE: t.i_intensive_tanning_with }[key]
        if (deviceInfoController.isPellix())
            return plain + " " + t.i_with_activating_light
        if (deviceInfoController.isTrevan())
            return withText + "<br>" + t.i_activating_light_beauty_light
        if (deviceInfoController.isOlvek())
            return ""
        return plain + " " + t.i_with_beauty_light_skin_care
    }

    function initLayout() {
        if (hasInfoText)
            infoText = programText(verifyState)
    }

    function loginAllowed() {
        if (kx30TelegramManager.isTanningSession)
            return false
        // A device that is not ready stays reachable for service whatever the option
        // bit says (the code is still asked); the standby screens honour it.
        return error2 || !kx30TelegramManager.disableInternalPsmLogin
    }

    function openLogin() {
        if (!loginAllowed())
            return
        kx30TelegramManager.requestMasterCode()
        kx30TelegramManager.setIsPsmLoginView(true)
        showCurrentErrorPopup(false)
    }

    function sendStartRequests() {
        startViewController.onSendDorokaOff()
        kx30TelegramManager.sendLampsOn()
        kx30TelegramManager.requestEnabledAudioSources()
    }

    function chooseProgram(index) {
        if (error2)
            return
        startViewController.intensityMode = programTable[index].program
    }

    Component.onCompleted: {
        if (error2) {
            openModalError2Popup(true)
            if (variant !== "calvera")
                kx30TelegramManager.requestLanguage()
            if (isHestrel)
                kx30TelegramManager.requestFunctionalConfigTwoTelegram()
            initLayout()
            return
        }
        if (variant === "default" || variant === "tavoli4")
            kx30TelegramManager.requestLanguage()
        kx30TelegramManager.requestFunctionalConfigTwoTelegram()
        initLayout()
    }

    Component.onDestruction: {
        if (error2)
            openModalError2Popup(false)
        if (variant === "calvera")
            setBackgroundColor(StyleController.backgroundColorIntern)
    }

    Connections {
        target: deviceInfoController
        function onVelnixValidChanged() {
            startScreen.velnixValid = deviceInfoController.velnixValid() === EnumProviderClass.VELNIX_IS_VALID
        }
        function onDeviceTypeChanged() {
            startScreen.programRowVisible = !deviceInfoController.isOlvek()
            startScreen.initLayout()
        }
    }

    // --- top left: device-not-ready information and Bluetooth
    Row {
        id: topLeft

        anchors.left: parent.left
        anchors.top: parent.top
        anchors.margins: 16
        spacing: 16

        CustomError2InfoButton {
            objectName: "error2InfoButton"
        }

        Image {
            objectName: "bluetoothIcon"
            visible: btModule.btActive
            source: startScreen.iconRoot + "Icon_Bluetooth_klein_aktiv.png"
        }
    }

    // --- logo, and the hidden demo area left of it
    CustomLogo {
        id: logo

        objectName: "logo"
        isInternalLogo: true
        imageSource: "logo.svg"
        anchors.right: parent.right
        anchors.rightMargin: 24
        anchors.top: parent.top
        anchors.topMargin: 16
        width: 220
        height: 72

        onClicked: {
            if (!startScreen.isHestrel)
                startScreen.openLogin()
        }
        onPressedAndHold: {
            if (startScreen.isHestrel)
                startScreen.openLogin()
        }
    }

    MouseArea {
        id: demoArea

        objectName: "demoArea"
        enabled: !startScreen.error2
        width: logo.width
        height: logo.height
        anchors.right: logo.left
        anchors.rightMargin: 32
        anchors.top: logo.top

        onPressed: demoTimer.start()
        onReleased: demoTimer.stop()
        onCanceled: demoTimer.stop()

        Timer {
            id: demoTimer

            interval: startScreen.demoHoldInterval
            repeat: false
            onTriggered: kx30TelegramManager.startDemoMode()
        }
    }

    // --- info text
    Text {
        id: infoTextItem

        objectName: "infoText"
        visible: startScreen.hasInfoText
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: logo.bottom
        anchors.bottom: programRow.visible ? programRow.top : startButton.top
        anchors.leftMargin: 40
        anchors.rightMargin: 40
        anchors.bottomMargin: 96
        text: startScreen.infoText
        textFormat: Text.StyledText
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        fontSizeMode: Text.Fit
        minimumPixelSize: 16
        font.pixelSize: 34
        font.family: StyleController.font1
        color: StyleController.backgroundFontColorIntern
    }

    // --- Hestrel: the large logo and the two choosers
    CustomLogo {
        id: largeLogo

        objectName: "largeLogo"
        visible: startScreen.isHestrel && startScreen.velnixValid
        isInternalLogo: true
        imageSource: "Logo1.svg"
        anchors.left: topLeft.right
        anchors.leftMargin: 24
        anchors.top: parent.top
        anchors.topMargin: 16
        width: 200
        height: 72

        onPressedAndHold: startScreen.openLogin()
    }

    // Built only on the Hestrel screens: their pictures exist only in that variant's folder.
    Loader {
        id: choosersLoader

        active: startScreen.isHestrel
        anchors.left: parent.left
        anchors.leftMargin: 16
        anchors.right: startButton.left
        anchors.rightMargin: 16
        anchors.top: logo.bottom
        anchors.topMargin: 16
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 16
        sourceComponent: choosersComponent
    }

    Component {
        id: choosersComponent

        Row {
            id: choosers

            objectName: "choosers"
            spacing: 12
            // Still usable during a session, but drawn faded then.
            opacity: kx30TelegramManager.isTanningSession ? 0.5 : 1.0

            readonly property string imageRoot: "qrc:/media-extern/icons/" + StyleController.iconSet
                                                + deviceInfoController.customerVariantString

            // Both captions in one size, the one at which the longer fits.
            RowTypeSize {
                id: captionType

                pixelSize: 24
                texts: [skinChooser.infoText, tanChooser.infoText]
                room: Math.min(skinChooser.captionRoom, tanChooser.captionRoom)
            }
            function image(pair, selected) {
                return imageRoot + pair[selected ? 0 : 1]
            }

            CustomCenterButtonHestrel {
                id: skinChooser

                objectName: "skinChooser"
                width: (choosersLoader.width - choosers.spacing) / 2
                height: choosersLoader.height
                infoText: TranslationStrings.skinType
                captionPixelSize: captionType.size
                imageSource1: choosers.image(["Hauttyp2_active.svg", "Hauttyp2.svg"], startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_1)
                imageSource2: choosers.image(["Hauttyp3_active.svg", "Hauttyp3.svg"], startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_2)
                imageSource3: choosers.image(["Hauttyp4_active.svg", "Hauttyp4.svg"], startViewController.skinLevel === EnumProviderClass.SKIN_LEVEL_3)

                onButton1Clicked: if (!startScreen.error2) startViewController.skinLevel = EnumProviderClass.SKIN_LEVEL_1
                onButton2Clicked: if (!startScreen.error2) startViewController.skinLevel = EnumProviderClass.SKIN_LEVEL_2
                onButton3Clicked: if (!startScreen.error2) startViewController.skinLevel = EnumProviderClass.SKIN_LEVEL_3
            }

            CustomCenterButtonHestrel {
                id: tanChooser

                objectName: "tanChooser"
                width: skinChooser.width
                height: choosersLoader.height
                infoText: TranslationStrings.intensity
                captionPixelSize: captionType.size
                buttonText1: TranslationStrings.hestrel_level1
                buttonText2: TranslationStrings.hestrel_level2
                buttonText3: TranslationStrings.hestrel_level3
                imageSource1: choosers.image(["sanft_active.svg", "sanft.svg"], startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_1)
                imageSource2: choosers.image(["mittel_active.svg", "mittel.svg"], startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_2)
                imageSource3: choosers.image(["intensiv_active.svg", "intensiv.svg"], startViewController.tanningLevel === EnumProviderClass.TAN_LEVEL_3)

                onButton1Clicked: if (!startScreen.error2) startViewController.tanningLevel = EnumProviderClass.TAN_LEVEL_1
                onButton2Clicked: if (!startScreen.error2) startViewController.tanningLevel = EnumProviderClass.TAN_LEVEL_2
                onButton3Clicked: if (!startScreen.error2) startViewController.tanningLevel = EnumProviderClass.TAN_LEVEL_3
            }
        }
    }

    // --- program buttons along the bottom
    Row {
        id: programRow

        objectName: "programRow"
        visible: startScreen.programRowVisible && startScreen.programTable.length > 0
        anchors.left: parent.left
        anchors.right: startButton.left
        anchors.rightMargin: 16
        anchors.bottom: parent.bottom
        height: 96
        spacing: startScreen.programTable.length > 3 ? 6 : 8

        // One type size for the whole row: the size at which its longest label fits.
        RowTypeSize {
            id: programType

            pixelSize: startScreen.programTable.length > 3 ? 18 : 20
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
            model: startScreen.programTable

            Item {
                id: programButton

                readonly property bool confirmed: index === startScreen.confirmedIndex
                readonly property string shownLabel: face.buttonLabel.text
                readonly property real labelRoom: face.buttonLabel.width

                objectName: "programButton" + index
                width: (programRow.width - programRow.spacing * (startScreen.programTable.length - 1))
                       / startScreen.programTable.length
                height: programRow.height

                ZvButton {
                    id: face

                    objectName: "programFace" + index
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    height: programButton.confirmed ? (startScreen.variant === "calvera" ? 175 : 173) : 96
                    anchorSide: "BOTTOM"
                    imageAnchorSide: "BOTTOM"
                    imageTopMargin: 12
                    active: programButton.confirmed
                    buttonText: modelData.label
                    imageSource: modelData.icon === "" ? "" : startScreen.iconRoot + modelData.icon
                    fontSize: programType.size
                    textTopMargin: 20

                    Behavior on height {
                        NumberAnimation { duration: 125; easing.type: Easing.InSine }
                    }
                }

                MouseArea {
                    anchors.fill: face
                    onClicked: startScreen.chooseProgram(index)
                }
            }
        }
    }

    // --- START
    ZvButton {
        id: startButton

        objectName: "startButton"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        // Narrower where four programs or the two choosers need the room for their labels.
        width: startScreen.programTable.length > 3 ? 140 : (startScreen.isHestrel ? 160 : 200)
        height: 173
        anchorSide: "BOTTOM"
        imageAnchorSide: "BOTTOM"
        imageTopMargin: 16
        active: true
        buttonText: translationController.emptyString + qsTr("START")
        imageSource: startScreen.iconRoot + "start_haken.png"
        fontSize: 28
        textTopMargin: 24

        MouseArea {
            id: startArea

            objectName: "startArea"
            anchors.fill: parent

            onPressed: {
                if (!startScreen.error2 || startScreen.variant === "calvera")
                    startScreen.sendStartRequests()
            }
            onPressAndHold: {
                if (startScreen.error2)
                    return
                lampsOnTimer.start()
                effectLightTimer.start()
            }
            onReleased: {
                lampsOnTimer.stop()
                effectLightTimer.stop()
            }
            onCanceled: {
                lampsOnTimer.stop()
                effectLightTimer.stop()
            }
        }

        Timer {
            id: lampsOnTimer

            interval: startScreen.lampsOnRepeatInterval
            repeat: true
            onTriggered: kx30TelegramManager.sendLampsOn()
        }

        Timer {
            id: effectLightTimer

            interval: startScreen.effectLightHoldInterval
            repeat: false
            onTriggered: {
                lampsOnTimer.stop()
                startViewController.onEffectIlluminationStateChanged()
            }
        }
    }
}
