import QtQuick 2.15

// UV tanning lamps of the two-level lamp screen.
SetupScreen {
    objectName: "lampsSetup2UvView"

    Column {
        anchors.centerIn: parent
        spacing: 12

        BodyLampSlider { objectName: "bodyLampSlider" }
        FaceLampSlider { objectName: "faceLampSlider" }
    }
}
