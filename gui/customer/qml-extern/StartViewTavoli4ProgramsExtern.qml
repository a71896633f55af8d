import QtQuick 2.15

// The tavoli4 start screen of the external display.
StartScreenExt {
    variant: "tavoli4"
    deviceNotReady: false
}
