import QtQuick 2.15

// A plain white area. No state shows it.
Rectangle {
    width: getMainWidth()
    height: getMainHeight()
    color: "white"
}
