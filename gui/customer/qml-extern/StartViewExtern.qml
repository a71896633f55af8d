import QtQuick 2.15

// The default start screen of the external display.
StartScreenExt {
    variant: "default"
    deviceNotReady: false
}
