import QtQuick 2.15

VideosAndPicturesScreenList {
    headerText: translationController.emptyString + qsTr("Lüfternachlauf Screen")
    selectedName: videosAndPicturesController.selectedMediaFileCoolingScreen
    selectionAnswered: videosAndPicturesController.selectedMediaFileCoolingScreenChanged
    selectMedium: function(number) { videosAndPicturesController.setSelectedMediumNumberCoolingScreen(number) }
}
