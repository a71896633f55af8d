import QtQuick 2.15

// A device-not-ready copy of the four-program start screen; no state shows it.
StartScreenExt {
    variant: "tavoli4"
    deviceNotReady: true
}
