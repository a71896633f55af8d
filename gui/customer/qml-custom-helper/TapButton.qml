import QtQuick 2.15
import QtQuick.Controls 2.15

// A key that types: act on tapped(), which comes once for every tap. Qt takes a second
// press soon after a click as a double click and gives its release no clicked(), but a
// quick "1100" or "LL" is four or two taps.
Button {
    id: root

    // The press under way is the second of a double click.
    property bool doublePress: false

    signal tapped()

    onClicked: root.tapped()
    onDoubleClicked: root.doublePress = true
    onPressAndHold: root.doublePress = false
    onCanceled: root.doublePress = false
    // Released on the key (a press that left it is canceled instead).
    onReleased: {
        if (root.doublePress) {
            root.doublePress = false
            root.tapped()
        }
    }
}
