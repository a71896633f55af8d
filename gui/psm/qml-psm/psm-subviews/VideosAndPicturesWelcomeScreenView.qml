import QtQuick 2.15

VideosAndPicturesScreenList {
    headerText: translationController.emptyString + qsTr("Welcome Screen")
    selectedName: videosAndPicturesController.selectedMediaFileWelcomeScreen
    selectionAnswered: videosAndPicturesController.selectedMediumWelcomeScreenChanged
    selectMedium: function(number) { videosAndPicturesController.setSelectedMediumNumberWelcomeScreen(number) }
}
