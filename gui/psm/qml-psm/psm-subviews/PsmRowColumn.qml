import QtQuick 2.15

// The scrolling list of rows of a service-menu page.
Flickable {
    id: root

    default property alias rows: column.data
    property alias spacing: column.spacing

    contentHeight: column.height
    boundsBehavior: Flickable.StopAtBounds
    clip: true

    Column {
        id: column

        width: root.width
        spacing: 2
    }
}
