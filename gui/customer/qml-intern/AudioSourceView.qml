import QtQuick 2.15
import Zv.Controller.EnumProvider 1.0

// Music source: Bluetooth, SD card, studio channel or off. Choosing the SD card shows
// the folder list a second later, unless another source is chosen meanwhile.
SwitchButtonRow {
    id: audioSourceView

    objectName: "audioSourceView"
    buttonWidth: 170

    // How long after choosing the SD card the folder list follows.
    property int folderListDelay: 1000

    // The session menu shows the folder list and marks its music library button.
    signal showFolderList()

    function entry(name, icon, source, shown) {
        return { name: name, icon: icon, shown: shown,
                 active: function() { return audioSourceController.audioSource === source },
                 click: function() { audioSourceView.choose(source) } }
    }

    buttons: [
        entry("bluetoothSourceButton", ["Icon_Bluetooth_gross_aktiv.png", "Icon_Bluetooth_gross_inaktiv.png"], EnumProviderClass.BLUETOOTH,
              function() { return audioSourceController.userDeviceConnectionOn }),
        entry("sdCardSourceButton", ["Icon_Bibliothek_gross_aktiv.png", "Icon_Bibliothek_gross_inaktiv.png"], EnumProviderClass.SDCARD,
              function() { return audioSourceController.internalMusicOn }),
        entry("studioSourceButton", ["Icon_Radio_gross_aktiv.png", "Icon_Radio_gross_inaktiv.png"], EnumProviderClass.STUDIOCHANNEL,
              function() { return audioSourceController.studioChannelOn }),
        entry("offSourceButton", ["Icon_Mute_gross_aktiv.png", "Icon_Mute_gross_inaktiv.png"], EnumProviderClass.AUDIOOFF, undefined)
    ]

    // Written also when the source is already the current one.
    function choose(source) {
        defaultTanningController.setMusicInterpreter("")
        defaultTanningController.setMusicTitel("")
        defaultTanningController.setAudioDir("")
        defaultTanningController.setMusicGenre("")
        audioListModel.clearAll()
        audioSourceController.audioSource = source
        if (source === EnumProviderClass.SDCARD) {
            kx30TelegramManager.requestAudioDirList()
            folderListTimer.start()
        } else {
            folderListTimer.stop()
        }
    }

    Timer {
        id: folderListTimer

        interval: audioSourceView.folderListDelay
        repeat: false
        onTriggered: audioSourceView.showFolderList()
    }
}
