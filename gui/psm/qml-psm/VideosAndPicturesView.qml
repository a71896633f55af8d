import QtQuick 2.15
import "psm-custom-helper-items"
import "psm-page-items"
import "psm-subviews"
import "psm-custom-helper-items/PsmRefresh.js" as PsmRefresh

// Media of the welcome and cooling screens; media from a USB stick are copied here.
PsmPage {
    id: root

    objectName: "videosAndPicturesView"
    readonly property string subviews: "qrc:/qml-psm/psm-subviews/"
    property alias copyDialog: copyDialog

    controller: videosAndPicturesController

    Connections {
        target: videosAndPicturesController
        function onCopyingMediaFileStarted(info) {
            copyDialog.visible = true
            copyRefresh.start()
            videosAndPicturesController.copyingMediaFileIsRunning(info)
        }
        function onCopyingMediaFileFinished() {
            copyDialog.visible = false
            copyRefresh.stop()
        }
    }

    Timer {
        id: copyRefresh

        interval: 1000
        repeat: true
        onTriggered: PsmRefresh.refresh()
    }

    initialItem: PsmRowList {
        objectName: "videosRows"

        VideosAndPicturesScreenRow {
            objectName: "rowWelcome"
            width: parent.width
            descriptionText: translationController.emptyString + qsTr("Welcome Screen")
            loop: videosAndPicturesController.welcomeScreenVideoLoop
            sound: videosAndPicturesController.welcomeScreenVideoSound
            loopAnswered: videosAndPicturesController.welcomeScreenVideoLoopChanged
            soundAnswered: videosAndPicturesController.welcomeScreenVideoSoundChanged
            onLoopToggled: videosAndPicturesController.setWelcomeScreenVideoLoop(on)
            onSoundToggled: videosAndPicturesController.setWelcomeScreenVideoSound(on)
            onClicked: root.addToStack(root.subviews + "VideosAndPicturesWelcomeScreenView.qml",
                                       {objectName: "welcomeMedia"})
        }
        VideosAndPicturesScreenRow {
            objectName: "rowCooling"
            width: parent.width
            descriptionText: translationController.emptyString + qsTr("Lüfternachlauf Screen")
            loop: videosAndPicturesController.coolingScreenVideoLoop
            sound: videosAndPicturesController.coolingScreenVideoSound
            loopAnswered: videosAndPicturesController.coolingScreenVideoLoopChanged
            soundAnswered: videosAndPicturesController.coolingScreenVideoSoundChanged
            onLoopToggled: videosAndPicturesController.setCoolingScreenVideoLoop(on)
            onSoundToggled: videosAndPicturesController.setCoolingScreenVideoSound(on)
            onClicked: root.addToStack(root.subviews + "VideosAndPicturesCoolingScreenView.qml",
                                       {objectName: "coolingMedia"})
        }
    }

    // Shown while a stick's media are copied; it has no button.
    Rectangle {
        id: copyDialog

        objectName: "copyDialog"
        visible: false
        z: 200
        anchors.fill: parent
        color: StyleController.backgroundColorPsm
        opacity: 0.9

        MouseArea { anchors.fill: parent }

        Column {
            anchors.centerIn: parent
            width: parent.width * 0.8
            spacing: 20
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "qrc:/media-psm/icons/media_file_transfer.png"
                sourceSize.height: copyDialog.height * 0.3
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: translationController.emptyString + qsTr("Bilder / Videos werden hinzugefügt.")
                color: StyleController.textColor1
                font.family: StyleController.font1
                font.pixelSize: Math.round(copyDialog.height * 0.06)
            }
        }
    }
}
