import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// The comfort menu of a tanning session: small buttons along the top (voice guide and
// music), larger ones along the bottom (lamps, fans, climate, mist, aroma), and in the
// middle the session screen or the setup screen chosen.
Item {
    id: menu

    objectName: "mainMenuView"

    property string activeButton: ""
    readonly property int topButtonSize: 82
    readonly property int bottomButtonSize: 100
    readonly property string iconRoot: "qrc:/media-intern/icons/" + StyleController.iconSet
    readonly property string sessionScreen: "DefaultTanningView.qml"
    readonly property bool sdCardSource: audioSourceController.audioSource === EnumProviderClass.SDCARD

    // The menu buttons. `icon` is the active/inactive picture pair; `fixedIcon` a
    // single picture; `marks` whether a click marks the button active; `shown` the
    // equipment condition (graphical operation is added below); `click` the action.
    readonly property var menuButtons: [
        { name: "voiceGuide", row: "top", icon: ["voiceguide_active.png", "voiceguide_inactive.png"], marks: true,
          shown: function() { return deviceAssemblyController.voiceGuide },
          click: function() { menu.showScreen("VoiceGuideSetupView.qml", EnumProviderClass.VOICE_GUIDE_KEY) } },
        { name: "previousTitle", row: "top", fixedIcon: "musicplayer_back.png", marks: false,
          shown: function() { return audioSourceController.audioSourceValid },
          click: function() { zvPlayer.previousTitle() } },
        { name: "playPause", row: "top", marks: false,
          fixedIcon: function() { return zvPlayer.paused ? "musicplayer_play.png" : "musicplayer_pause.png" },
          shown: function() { return audioSourceController.audioSourceValid },
          click: function() { if (zvPlayer.paused) zvPlayer.playTitle(); else zvPlayer.pauseTitle() } },
        { name: "nextTitle", row: "top", fixedIcon: "musicplayer_forward.png", marks: false,
          shown: function() { return audioSourceController.audioSourceValid },
          click: function() { zvPlayer.nextTitle() } },
        { name: "loudness", row: "top", icon: ["volume_active.png", "volume_inactive.png"], marks: true,
          shown: function() { return speakerSetupController.volumeValid },
          click: function() { menu.showScreen("SpeakerSetupView.qml", EnumProviderClass.VOLUME_BASS_TREBLE) } },
        { name: "musicSource", row: "top", icon: ["audio_source_active.png", "audio_source_inactive.png"], marks: true,
          shown: function() { return audioSourceController.audioSourceValid },
          click: function() { menu.showScreen("AudioSourceView.qml", EnumProviderClass.AUDIO_SOURCE) } },
        { name: "musicLibrary", row: "top", icon: ["music_library_active.png", "music_library_inactive.png"], marks: true, sdCardOnly: true,
          shown: function() { return audioSourceController.audioSourceValid },
          click: function() { menu.showMusicLibrary() } },
        { name: "lamps", row: "bottom", icon: ["tanning_active.png", "tanning_inactive.png"], marks: true,
          shown: function() { return true },
          click: function() {
              kx30TelegramManager.onVoiceGuideTrackToPlay(EnumProviderClass.LAMP)
              menu.showScreen(deviceInfoController.guiDeviceType() === EnumProviderClass.DEVICE_TYPE_FROM_GP_VERSION_1
                              ? "LampsSetupView2.qml" : "LampsSetupView.qml", -1)
          } },
        { name: "fans", row: "bottom", icon: ["fan_active.png", "fan_inactive.png"], marks: true,
          shown: function() { return true },
          click: function() { menu.showScreen("FanSetupView.qml", EnumProviderClass.FAN) } },
        { name: "climate", row: "bottom", icon: ["clima_active.png", "clima_inactive.png"], marks: true,
          shown: function() { return airConditionController.airConditionValid || deviceAssemblyController.kalvor },
          click: function() {
              if (kx30TelegramManager.hasKalvor)
                  menu.showScreen("KalvorSetupView.qml", EnumProviderClass.KALVOR)
              else
                  menu.showScreen("AirConditionView.qml", EnumProviderClass.AIR_CONDITION)
          } },
        { name: "mist", row: "bottom", icon: ["brumix_active.png", "brumix_inactive.png"], marks: true,
          shown: function() { return deviceAssemblyController.brumix },
          click: function() { menu.setScreenDirectly("BrumixSetupView.qml", EnumProviderClass.BRUMIX) } },
        { name: "aroma", row: "bottom", icon: ["aroma_active.png", "aroma_inactive.png"], marks: true,
          shown: function() { return deviceAssemblyController.aroma },
          click: function() { menu.setScreenDirectly("AromaSetupView.qml", EnumProviderClass.AROMA) } }
    ]

    readonly property var topEntries: buttonsOfRow("top")
    readonly property var bottomEntries: buttonsOfRow("bottom")

    // The file shown in the middle (tests read it).
    readonly property string innerScreen: {
        var text = String(innerLoader.source)
        return text.substring(text.lastIndexOf("/") + 1)
    }

    function buttonsOfRow(row) {
        var list = []
        for (var i = 0; i < menuButtons.length; ++i) {
            if (menuButtons[i].row === row)
                list.push(menuButtons[i])
        }
        return list
    }

    function playTrack(track) {
        if (track >= 0)
            kx30TelegramManager.onVoiceGuideTrackToPlay(track)
    }

    function showScreen(file, track) {
        innerLoader.source = ""
        innerLoader.source = file
        playTrack(track)
    }

    // Mist and aroma: pressing again while their screen is shown does nothing.
    function setScreenDirectly(file, track) {
        innerLoader.source = file
        playTrack(track)
    }

    function showMusicLibrary() {
        audioListModel.clearAll()
        kx30TelegramManager.requestAudioDirList()
        innerLoader.source = ""
        innerLoader.source = "AudioFolderListView.qml"
    }

    // The music-source screen asks for the folder list after choosing the SD card.
    function showMusicLibraryMarked() {
        activeButton = "musicLibrary"
        innerLoader.source = ""
        innerLoader.source = "AudioFolderListView.qml"
    }

    function showSessionScreen() {
        innerLoader.source = ""
        innerLoader.source = sessionScreen
        activeButton = ""
    }

    function buttonClicked(entry) {
        if (entry.marks)
            activeButton = entry.name
        entry.click()
    }

    function iconOf(entry, active) {
        if (entry.fixedIcon !== undefined) {
            var name = typeof entry.fixedIcon === "function" ? entry.fixedIcon() : entry.fixedIcon
            return iconRoot + name
        }
        return iconRoot + entry.icon[active ? 0 : 1]
    }

    width: parent ? parent.width : 800
    height: parent ? parent.height : 480

    Component.onCompleted: kx30TelegramManager.requestEnabledAudioSources()

    Connections {
        target: kx30TelegramManager
        function onIsGraphicalUIActiveChanged(active) {
            if (!active && menu.innerScreen !== menu.sessionScreen)
                menu.showSessionScreen()
        }
    }

    Connections {
        target: innerLoader.item
        ignoreUnknownSignals: true
        function onShowFolderList() {
            menu.showMusicLibraryMarked()
        }
    }

    Loader {
        id: innerLoader

        objectName: "innerLoader"
        anchors.fill: parent
        source: menu.sessionScreen

        onStatusChanged: {
            // No loop: the error screen is not replaced by itself.
            if (status === Loader.Error && String(source).indexOf("ErrorView.qml") === -1)
                source = "ErrorView.qml"
        }
    }

    Row {
        id: topRow

        objectName: "topRow"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 12
        z: 2

        Repeater {
            model: menu.topEntries.length
            MenuBarButton { menuView: menu; entry: menu.topEntries[index] }
        }
    }

    Row {
        id: bottomRow

        objectName: "bottomRow"
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: 20
        z: 2

        Repeater {
            model: menu.bottomEntries.length
            MenuBarButton { menuView: menu; entry: menu.bottomEntries[index] }
        }
    }

    // The way back from a setup screen to the session screen.
    MouseArea {
        objectName: "backArea"
        anchors.left: parent.left
        anchors.top: parent.top
        width: 60
        height: 60
        z: 3

        onReleased: {
            kx30TelegramManager.raiseRedLightBackToDefault()
            menu.showSessionScreen()
        }
    }
}
