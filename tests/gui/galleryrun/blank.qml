import QtQuick 2.15

// One colour on the window's black, and not marked "one colour" in the entries.
Rectangle {
    color: "black"
}
